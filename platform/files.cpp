#include "platform/files.h"

#include "platform/backend.h"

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

bool ReadAll(int fd, std::vector<unsigned char> &bytes, const char *name) {
    bytes.clear();
    unsigned char chunk[65536];
    for (;;) {
        const ssize_t got = pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
        if (got == 0) {
            return true;
        }
        if (got < 0 && errno != EINTR) {
            ReportError(name);
            return false;
        }
        if (got > 0) {
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    }
}

bool WriteAll(int fd, const std::vector<unsigned char> &bytes, const char *name) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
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

FileStatus RewriteInPlace(const char *name, int fd, const std::vector<unsigned char> &bytes) {
    if (!WriteAll(fd, bytes, name) ||
        !Succeeded(name, ftruncate(fd, static_cast<off_t>(bytes.size())) == 0) ||
        !Succeeded(name, fsync(fd) == 0)) {
        return FileStatus::CannotClose;
    }
    return Synced(name);
}

// Where no new file can be made beside the old one (a folder the user may not write, or a file
// of someone else's that a new file could not be given back), the file is written over; errno
// says why.
FileStatus FallBackInPlace(const char *name, const char *failure, int fd,
                           const std::vector<unsigned char> &bytes) {
    const std::string note =
        std::string(failure) + " (" + std::strerror(errno) + "): it is rewritten in place";
    Report(name, note.c_str());
    return RewriteInPlace(name, fd, bytes);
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

// The new file of a rewrite is named as mkstemp names it: the file's own name, a dot and six
// letters or digits.
constexpr const char *TempSuffix = ".XXXXXX";

bool IsTempName(const char *entry, const std::string &file) {
    const size_t length = file.size(), random = std::strlen(TempSuffix) - 1;
    if (std::strncmp(entry, file.c_str(), length) != 0 || entry[length] != '.' ||
        std::strlen(entry) != length + 1 + random) {
        return false;
    }
    for (size_t i = length + 1; i < length + 1 + random; ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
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
FileStatus Replace(const char *name, const LockedFile &file,
                   const std::vector<unsigned char> &bytes) {
    const int fd = file.fd;
    char *resolved = realpath(name, nullptr);
    if (resolved == nullptr) {
        return FallBackInPlace(name, "the folder it is in cannot be told", fd, bytes);
    }
    const std::string target = resolved;
    std::free(resolved);
    struct stat old, atTarget;
    if (fstat(fd, &old) != 0 || stat(target.c_str(), &atTarget) != 0 || !SameFile(old, atTarget)) {
        Report(name, "its link was changed while it was being rewritten");
        return FileStatus::CannotOpen;
    }
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    if (file.locked) {
        RemoveLeftovers(folder, target.substr(folder.size()), old);
    }
    // A table with other names (a hard link kept as a backup elsewhere) keeps them all: a rename
    // would give the new content to this name alone.
    if (old.st_nlink > 1) {
        return RewriteInPlace(name, fd, bytes);
    }
    std::string temp = target + TempSuffix;
    const int out = mkstemp(temp.data());
    if (out < 0) {
        return FallBackInPlace(name, "no new file can be made beside it", fd, bytes);
    }
    if (!KeepOwnerAndMode(out, old)) {
        const int error = errno;
        close(out);
        unlink(temp.c_str());
        errno = error;
        return FallBackInPlace(name, "a new file cannot be given its owner, group and mode", fd,
                               bytes);
    }
    bool stored = WriteAll(out, bytes, name) && Succeeded(name, fsync(out) == 0);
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

FileStatus ReadWholeDataFile(const char *name, std::vector<unsigned char> &bytes) {
    DataFile *file = OpenDataFile(name);
    if (file == nullptr) {
        return FileStatus::CannotOpen;
    }
    const bool read = ReadAll(file->fd, bytes, name);
    if (!CloseDataFile(file)) {
        return FileStatus::CannotClose;
    }
    return read ? FileStatus::Done : FileStatus::CannotOpen;
}

FileStatus RewriteDataFile(const char *name, FileUpdate Update) {
    backend::RefreshFiles();
    const LockedFile file = OpenLocked(name);
    if (file.fd < 0) {
        return FileStatus::CannotOpen;
    }
    HoldSignals();
    std::vector<unsigned char> bytes;
    FileStatus status = FileStatus::Done;
    if (!ReadAll(file.fd, bytes, name)) {
        status = FileStatus::CannotOpen;
    } else if (Update(bytes)) {
        status = Replace(name, file, bytes);
    }
    if (close(file.fd) != 0 && status == FileStatus::Done) {
        ReportError(name);
        status = FileStatus::CannotClose;
    }
    ReleaseSignals();
    return status;
}
