#pragma once
// The game's data files. Every file the game reads or writes goes through these calls: they
// never block on something that is no ordinary file, and a rewrite never loses what another
// copy of the program saved meanwhile. Every failure the system gives a reason for writes it
// on stderr with the file's name ("TopTenC.dat: No space left on device"), beside the message
// the program shows.
#include <vector>

struct DataFile; // a data file open for reading

// Opens an existing ordinary file for reading as raw bytes. Null when it cannot be opened or is
// no ordinary file (a folder, a FIFO): no caller goes on to read from it.
DataFile *OpenDataFile(const char *name);
// Length bytes from Offset on into Buffer; false when the file does not hold them all.
bool ReadDataFile(DataFile *file, long Offset, void *Buffer, long Length);
// The file's length in bytes, -1 when it cannot be told.
long DataFileLength(DataFile *file);
// Closes the file (null is a failed close); false when the close failed.
bool CloseDataFile(DataFile *file);

enum class FileStatus { Done, CannotOpen, CannotClose };

// The whole of a data file, read as raw bytes.
FileStatus ReadWholeDataFile(const char *name, std::vector<unsigned char> &bytes);

// The new content of a file from its content as it is now; false leaves the file as it is.
using FileUpdate = bool (*)(std::vector<unsigned char> &bytes);

// Rewrites an existing file that the user may write: under a lock that other copies of the
// program respect, the file is read again, Update makes the new content and that replaces the
// old, on disk before this returns. A link is followed and stays a link; owner, group and mode
// are kept; a file with other names (hard links) is rewritten in place, so that every name
// sees the new content, as is one that no new file can be made beside (said on stderr). What a
// rewrite killed outright left beside the file is removed. Hang-ups and interrupts wait until
// the rewrite is complete. CannotOpen (nothing changed) when the file cannot be opened for
// writing, CannotClose when the new content could not be stored (the old content is then still
// there, unless the file was rewritten in place).
FileStatus RewriteDataFile(const char *name, FileUpdate Update);
