#include "platform/files.h"

#include "platform/backend.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

struct DataFile {
    int fd;
};

namespace {

// Opens an ordinary file. O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the
// regular-file check then refuses it.
int OpenOrdinary(const char *name, int flags) {
    int fd;
    do {
        fd = open(name, flags | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    struct stat status;
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(fd);
        fd = -1;
    }
    return fd;
}

bool ReadAll(int fd, std::vector<unsigned char> &bytes) {
    bytes.clear();
    unsigned char chunk[65536];
    for (;;) {
        const ssize_t got = pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
        if (got == 0) {
            return true;
        }
        if (got < 0 && errno != EINTR) {
            return false;
        }
        if (got > 0) {
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    }
}

bool WriteAll(int fd, const std::vector<unsigned char> &bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (put < 0 && errno != EINTR) {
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

// The file opened for writing and locked. Another copy may have replaced the file while this
// one waited for the lock; then the lock is taken again on the file the name now names.
int OpenLocked(const char *name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = OpenOrdinary(name, O_RDWR);
        if (fd < 0) {
            return -1;
        }
        int locked;
        do {
            locked = flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        // Where the file system keeps no locks the rewrite goes on without one.
        struct stat held, named;
        if (locked != 0 ||
            (fstat(fd, &held) == 0 && stat(name, &named) == 0 && SameFile(held, named))) {
            return fd;
        }
        close(fd);
    }
    return -1;
}

FileStatus Synced() {
    return backend::SyncFiles() ? FileStatus::Done : FileStatus::CannotClose;
}

// Where no new file can be made beside the old one (a folder the user may not write, or a file
// of someone else's that a new file could not be given back), the file is written over.
FileStatus RewriteInPlace(int fd, const std::vector<unsigned char> &bytes) {
    if (!WriteAll(fd, bytes) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
        fsync(fd) != 0) {
        return FileStatus::CannotClose;
    }
    return Synced();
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
FileStatus Replace(const char *name, int fd, const std::vector<unsigned char> &bytes) {
    char *resolved = realpath(name, nullptr);
    if (resolved == nullptr) {
        return RewriteInPlace(fd, bytes);
    }
    const std::string target = resolved;
    std::free(resolved);
    struct stat old, atTarget;
    if (fstat(fd, &old) != 0 || stat(target.c_str(), &atTarget) != 0 || !SameFile(old, atTarget)) {
        return FileStatus::CannotOpen; // the link was changed under the lock
    }
    std::string temp = target + ".XXXXXX";
    const int out = mkstemp(temp.data());
    if (out < 0) {
        return RewriteInPlace(fd, bytes);
    }
    if (!KeepOwnerAndMode(out, old)) {
        close(out);
        unlink(temp.c_str());
        return RewriteInPlace(fd, bytes);
    }
    bool stored = WriteAll(out, bytes) && fsync(out) == 0;
    stored = close(out) == 0 && stored;
    if (!stored || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return FileStatus::CannotClose;
    }
    SyncFolder(target.substr(0, target.rfind('/') + 1));
    return Synced();
}

} // namespace

DataFile *OpenDataFile(const char *name) {
    const int fd = OpenOrdinary(name, O_RDONLY);
    if (fd < 0) {
        return nullptr;
    }
    DataFile *file = new (std::nothrow) DataFile{fd};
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
        if (got == 0 || (got < 0 && errno != EINTR)) {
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
    return fstat(file->fd, &status) == 0 ? static_cast<long>(status.st_size) : -1;
}

bool CloseDataFile(DataFile *file) {
    if (file == nullptr) {
        return false;
    }
    const bool closed = close(file->fd) == 0;
    delete file;
    return closed;
}

FileStatus ReadWholeDataFile(const char *name, std::vector<unsigned char> &bytes) {
    DataFile *file = OpenDataFile(name);
    if (file == nullptr) {
        return FileStatus::CannotOpen;
    }
    const bool read = ReadAll(file->fd, bytes);
    if (!CloseDataFile(file)) {
        return FileStatus::CannotClose;
    }
    return read ? FileStatus::Done : FileStatus::CannotOpen;
}

FileStatus RewriteDataFile(const char *name, FileUpdate Update) {
    backend::RefreshFiles();
    const int fd = OpenLocked(name);
    if (fd < 0) {
        return FileStatus::CannotOpen;
    }
    HoldSignals();
    std::vector<unsigned char> bytes;
    FileStatus status = FileStatus::Done;
    if (!ReadAll(fd, bytes)) {
        status = FileStatus::CannotOpen;
    } else if (Update(bytes)) {
        status = Replace(name, fd, bytes);
    }
    if (close(fd) != 0 && status == FileStatus::Done) {
        status = FileStatus::CannotClose;
    }
    ReleaseSignals();
    return status;
}
