// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#include "platform/files.h"

#include "platform/backend.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct DataFile {
    int fd;
    std::string name;
};

namespace {

// The program's own messages name no reason; the system's goes to stderr beside them, as
// "TopTenC.dat: No space left on device".
void Report(const char *name, const char *what) {
    std::fprintf(stderr, "%s: %s\n", name, what);
}

// Reports errno as it is when called: call it straight after the call that failed.
void ReportError(const char *name) {
    Report(name, std::strerror(errno));
}

// Done, as given; a step that failed is reported with its reason.
bool Succeeded(const char *name, bool done) {
    if (!done) {
        ReportError(name);
    }
    return done;
}

// Opens an ordinary file. O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the
// regular-file check then refuses it.
int OpenOrdinary(const char *name, int flags) {
    int fd;
    do {
        fd = open(name, flags | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        ReportError(name);
        return -1;
    }
    struct stat status;
    if (fstat(fd, &status) != 0) {
        ReportError(name);
    } else if (S_ISDIR(status.st_mode)) {
        Report(name, std::strerror(EISDIR));
    } else if (!S_ISREG(status.st_mode)) {
        Report(name, "not an ordinary file");
    } else {
        return fd;
    }
    close(fd);
    return -1;
}

// The first Length bytes of the file, or all of it when it is shorter.
bool ReadStart(int fd, size_t Length, std::vector<unsigned char> &bytes, const char *name) {
    bytes.resize(Length);
    size_t done = 0;
    while (done < Length) {
        const ssize_t got = pread(fd, bytes.data() + done, Length - done, static_cast<off_t>(done));
        if (got == 0) {
            break;
        }
        if (got < 0 && errno != EINTR) {
            ReportError(name);
            return false;
        }
        if (got > 0) {
            done += static_cast<size_t>(got);
        }
    }
    bytes.resize(done);
    return true;
}

bool WriteAt(int fd, const unsigned char *bytes, size_t length, off_t at, const char *name) {
    size_t done = 0;
    while (done < length) {
        const ssize_t put = pwrite(fd, bytes + done, length - done, at + static_cast<off_t>(done));
        if (put < 0 && errno != EINTR) {
            ReportError(name);
            return false;
        }
        if (put > 0) {
            done += static_cast<size_t>(put);
        }
    }
    return true;
}

bool WriteStart(int fd, const std::vector<unsigned char> &start, const char *name) {
    return WriteAt(fd, start.data(), start.size(), 0, name);
}

// ---- what follows the start of a rewritten file, copied piece by piece from the old file to
// the new one (as far further on as the new start is longer): only its data is copied, its holes
// stay holes.

// The next piece of data at or after From, up to End: [begin, stop). False when only holes are
// left. Where the file system cannot tell its holes, all of it is taken as data.
bool NextData([[maybe_unused]] int fd, off_t from, off_t end, off_t &begin, off_t &stop) {
    begin = from;
    stop = end;
#ifdef SEEK_DATA
    const off_t data = lseek(fd, from, SEEK_DATA);
    if (data < 0 && errno == ENXIO) {
        return false;
    }
    if (data >= 0) {
        const off_t hole = lseek(fd, data, SEEK_HOLE);
        begin = std::min(data, end);
        stop = hole > data ? std::min(hole, end) : end;
    }
#endif
    return begin < stop;
}

// Bytes At to Stop of From into To, Shift bytes further on.
bool CopyPiece(int from, int to, off_t at, off_t stop, off_t shift, const char *name) {
#ifdef __linux__
    constexpr off_t MostAtOnce = 1 << 30;
    // Done by the kernel (shared blocks, where the file system can) without passing through the
    // process; where it cannot between these two files, the process copies below.
    while (at < stop) {
        off_t in = at, out = at + shift;
        const ssize_t copied = copy_file_range(
            from, &in, to, &out, static_cast<size_t>(std::min(stop - at, MostAtOnce)), 0);
        if (copied == 0) {
            return true; // the file ends sooner
        }
        if (copied > 0) {
            at += copied;
        } else if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) {
            break;
        } else if (errno != EINTR) {
            ReportError(name);
            return false;
        }
    }
#endif
    unsigned char piece[1 << 16];
    while (at < stop) {
        const ssize_t got =
            pread(from, piece, static_cast<size_t>(std::min<off_t>(stop - at, sizeof piece)), at);
        if (got == 0) {
            return true;
        }
        if (got < 0 && errno != EINTR) {
            ReportError(name);
            return false;
        }
        if (got > 0) {
            if (!WriteAt(to, piece, static_cast<size_t>(got), at + shift, name)) {
                return false;
            }
            at += got;
        }
    }
    return true;
}

// What follows the start of From, from Start to End, into To, Shift bytes further on; To then
// ends as far after it as From does.
bool CopyRest(int from, int to, off_t start, off_t end, off_t shift, const char *name) {
    for (off_t at = start, begin, stop; at < end && NextData(from, at, end, begin, stop);
         at = stop) {
        if (!CopyPiece(from, to, begin, stop, shift, name)) {
            return false;
        }
    }
    return Succeeded(name, ftruncate(to, end + shift) == 0); // the holes at the end, too
}

// What a rewrite makes of the file: the new start, then the old file from RestAt (where the
// start ended when it was read) to its end, at OldLength.
struct NewContent {
    std::vector<unsigned char> start;
    off_t restAt, oldLength;
    off_t Shift() const {
        return static_cast<off_t>(start.size()) - restAt;
    }
};

bool SameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A hang-up, interrupt or terminate that comes during a rewrite is held back and acted on when
// the rewrite is complete. A handler rather than a signal mask, so that it holds whichever of
// the program's threads the signal is sent to.
constexpr int HeldSignals[] = {SIGHUP, SIGINT, SIGTERM};
volatile std::sig_atomic_t heldSignal = 0;
struct sigaction previousActions[3];

void HoldSignal(int signal) {
    heldSignal = signal;
}

void HoldSignals() {
    heldSignal = 0;
    struct sigaction hold = {};
    hold.sa_handler = HoldSignal;
    hold.sa_flags = SA_RESTART;
    sigfillset(&hold.sa_mask);
    for (int i = 0; i < 3; ++i) {
        sigaction(HeldSignals[i], &hold, &previousActions[i]);
    }
}

void ReleaseSignals() {
    for (int i = 0; i < 3; ++i) {
        sigaction(HeldSignals[i], &previousActions[i], nullptr);
    }
    if (heldSignal != 0) {
        raise(heldSignal);
    }
}

// The file opened for writing, and locked unless the file system keeps no locks.
struct LockedFile {
    int fd;
    bool locked;
};

// Another copy may have replaced the file while this one waited for the lock; then the lock is
// taken again on the file the name now names.
LockedFile OpenLocked(const char *name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = OpenOrdinary(name, O_RDWR);
        if (fd < 0) {
            return {-1, false};
        }
        int locked;
        do {
            locked = flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        // Where the file system keeps no locks the rewrite goes on without one.
        struct stat held, named;
        if (locked != 0 ||
            (fstat(fd, &held) == 0 && stat(name, &named) == 0 && SameFile(held, named))) {
            return {fd, locked == 0};
        }
        close(fd);
    }
    Report(name, "replaced by other programs again and again while this one waited for it");
    return {-1, false};
}

FileStatus Synced(const char *name) {
    if (!backend::SyncFiles()) {
        Report(name, "the new content could not be stored for good");
        return FileStatus::CannotClose;
    }
    return FileStatus::Done;
}

// The start is written over the old one; what follows it stays where it is (a start of another
// length has nothing after it).
FileStatus RewriteInPlace(const char *name, int fd, const NewContent &content) {
    if (!WriteStart(fd, content.start, name) ||
        !Succeeded(name, ftruncate(fd, content.oldLength + content.Shift()) == 0) ||
        !Succeeded(name, fsync(fd) == 0)) {
        return FileStatus::CannotClose;
    }
    return Synced(name);
}

// Where no new file can be made beside the old one (a folder the user may not write, or a file
// of someone else's that a new file could not be given back), the file is written over; errno
// says why.
FileStatus FallBackInPlace(const char *name, const char *failure, int fd,
                           const NewContent &content) {
    const std::string note =
        std::string(failure) + " (" + std::strerror(errno) + "): it is rewritten in place";
    Report(name, note.c_str());
    return RewriteInPlace(name, fd, content);
}

// The new file gets the owner, group and mode of the old one; false when the user may not give
// it them.
bool KeepOwnerAndMode(int out, const struct stat &old) {
    struct stat made;
    if (fstat(out, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        fchown(out, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return fchmod(out, old.st_mode & 07777) == 0;
}

// The new file of a rewrite is named with a mark of the program's own that no person gives a
// file, then the file's own name and six letters or digits as mkstemp makes them
// (".cribbage-rewrite.TopTenC.dat.a1B2c3"): only such a name is ever taken for a leftover.
constexpr const char *TempMark = ".cribbage-rewrite.";
constexpr const char *TempRandom = "XXXXXX";

std::string TempPrefix(const std::string &file) {
    return TempMark + file + ".";
}

bool IsTempName(const char *entry, const std::string &file) {
    const std::string prefix = TempPrefix(file);
    const size_t random = std::strlen(TempRandom);
    if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0 ||
        std::strlen(entry) != prefix.size() + random) {
        return false;
    }
    return std::all_of(entry + prefix.size(), entry + prefix.size() + random, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// A rewrite killed before its rename (SIGKILL, a power cut) leaves its new file behind. Under
// the lock no other rewrite is under way, so an ordinary file of that name beside the table,
// with no other name, that belongs to the table's owner or to this user is such a leftover.
void RemoveLeftovers(const std::string &folder, const std::string &file, const struct stat &table) {
    DIR *listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const int at = dirfd(listing);
    while (const dirent *entry = readdir(listing)) {
        struct stat status;
        if (IsTempName(entry->d_name, file) &&
            fstatat(at, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_nlink == 1 &&
            (status.st_uid == table.st_uid || status.st_uid == geteuid())) {
            unlinkat(at, entry->d_name, 0);
        }
    }
    closedir(listing);
}

void SyncFolder(const std::string &folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The new content goes to a file made new, for this rewrite alone, beside the file the name
// leads to (through any link), reaches the disk and replaces the old file in one rename: a
// failure at any step leaves the old file whole, and nothing that was already there is opened.
FileStatus Replace(const char *name, const LockedFile &file, const NewContent &content) {
    const int fd = file.fd;
    char *resolved = realpath(name, nullptr);
    if (resolved == nullptr) {
        return FallBackInPlace(name, "the folder it is in cannot be told", fd, content);
    }
    const std::string target = resolved;
    std::free(resolved);
    struct stat old, atTarget;
    if (fstat(fd, &old) != 0 || stat(target.c_str(), &atTarget) != 0 || !SameFile(old, atTarget)) {
        Report(name, "its link was changed while it was being rewritten");
        return FileStatus::CannotOpen;
    }
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    const std::string own = target.substr(folder.size());
    if (file.locked) {
        RemoveLeftovers(folder, own, old);
    }
    // A table with other names (a hard link kept as a backup elsewhere) keeps them all: a rename
    // would give the new content to this name alone.
    if (old.st_nlink > 1) {
        return RewriteInPlace(name, fd, content);
    }
    std::string temp = folder + TempPrefix(own) + TempRandom;
    const int out = mkstemp(temp.data());
    if (out < 0) {
        return FallBackInPlace(name, "no new file can be made beside it", fd, content);
    }
    if (!KeepOwnerAndMode(out, old)) {
        const int error = errno;
        close(out);
        unlink(temp.c_str());
        errno = error;
        return FallBackInPlace(name, "a new file cannot be given its owner, group and mode", fd,
                               content);
    }
    bool stored = WriteStart(out, content.start, name) &&
                  CopyRest(fd, out, content.restAt, content.oldLength, content.Shift(), name) &&
                  Succeeded(name, fsync(out) == 0);
    stored = Succeeded(name, close(out) == 0) && stored;
    if (!stored || !Succeeded(name, rename(temp.c_str(), target.c_str()) == 0)) {
        unlink(temp.c_str());
        return FileStatus::CannotClose;
    }
    SyncFolder(folder);
    return Synced(name);
}

} // namespace

DataFile *OpenDataFile(const char *name) {
    const int fd = OpenOrdinary(name, O_RDONLY);
    if (fd < 0) {
        return nullptr;
    }
    DataFile *file = new (std::nothrow) DataFile{fd, name};
    if (file == nullptr) {
        close(fd);
    }
    return file;
}

bool ReadDataFile(DataFile *file, long Offset, void *Buffer, long Length) {
    auto *into = static_cast<unsigned char *>(Buffer);
    long done = 0;
    while (done < Length) {
        const ssize_t got = pread(file->fd, into + done, static_cast<size_t>(Length - done),
                                  static_cast<off_t>(Offset + done));
        if (got == 0) {
            return false; // the file is shorter: the caller says it is damaged
        }
        if (got < 0 && errno != EINTR) {
            ReportError(file->name.c_str());
            return false;
        }
        if (got > 0) {
            done += got;
        }
    }
    return true;
}

long DataFileLength(DataFile *file) {
    struct stat status;
    if (fstat(file->fd, &status) != 0) {
        ReportError(file->name.c_str());
        return -1;
    }
    return static_cast<long>(status.st_size);
}

bool CloseDataFile(DataFile *file) {
    if (file == nullptr) {
        return false;
    }
    const bool closed = close(file->fd) == 0;
    if (!closed) {
        ReportError(file->name.c_str());
    }
    delete file;
    return closed;
}

FileStatus ReadDataFileStart(const char *name, size_t Length, std::vector<unsigned char> &bytes) {
    DataFile *file = OpenDataFile(name);
    if (file == nullptr) {
        return FileStatus::CannotOpen;
    }
    const bool read = ReadStart(file->fd, Length, bytes, name);
    if (!CloseDataFile(file)) {
        return FileStatus::CannotClose;
    }
    return read ? FileStatus::Done : FileStatus::CannotOpen;
}

namespace {

FileStatus RewriteStart(const char *name, size_t Length, FileUpdate Update, bool KeepRest) {
    backend::RefreshFiles();
    const LockedFile file = OpenLocked(name);
    if (file.fd < 0) {
        return FileStatus::CannotOpen;
    }
    HoldSignals();
    NewContent content;
    struct stat old;
    FileStatus status = FileStatus::Done;
    if (!ReadStart(file.fd, Length, content.start, name) ||
        !Succeeded(name, fstat(file.fd, &old) == 0)) {
        status = FileStatus::CannotOpen;
    } else {
        content.oldLength = old.st_size;
        content.restAt = KeepRest ? static_cast<off_t>(content.start.size()) : old.st_size;
        if (Update(content.start)) {
            status = Replace(name, file, content);
        }
    }
    if (close(file.fd) != 0 && status == FileStatus::Done) {
        ReportError(name);
        status = FileStatus::CannotClose;
    }
    ReleaseSignals();
    return status;
}

} // namespace

FileStatus RewriteDataFile(const char *name, size_t Length, FileUpdate Update) {
    return RewriteStart(name, Length, Update, true);
}

FileStatus ReplaceDataFile(const char *name, size_t Length, FileUpdate Update) {
    return RewriteStart(name, Length, Update, false);
}
