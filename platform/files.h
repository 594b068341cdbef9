// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The game's data files. Every file the game reads or writes goes through these calls: they
// never block on something that is no ordinary file, and a rewrite never loses what another
// copy of the program saved meanwhile. Every failure the system gives a reason for writes it
// on stderr with the file's name ("TopTenC.dat: No space left on device"), beside the message
// the program shows.
#include <cstddef>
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

// The first Length bytes of a data file (all of it when it is shorter), read as raw bytes:
// what follows them is never read, however long the file.
FileStatus ReadDataFileStart(const char *name, size_t Length, std::vector<unsigned char> &bytes);

// The new start of a file from its start as it is now; false leaves the file as it is. The start
// may change its length only where nothing follows it (the whole file was read).
using FileUpdate = bool (*)(std::vector<unsigned char> &start);

// Rewrites the first Length bytes of an existing file that the user may write: under a lock
// that other copies of the program respect, they are read again, Update makes their new
// content, and the file with the new start replaces the old, on disk before this returns.
// Whatever follows them is kept as it was: copied piece by piece in a memory of fixed size, only
// its data (its holes stay holes, so a sparse file stays sparse and takes no longer), or left in
// place where the file is rewritten in place. A link is followed and stays a
// link; owner, group and mode are kept; a file with other names (hard links) is rewritten in
// place, so that every name sees the new content, as is one that no new file can be made
// beside (said on stderr). What a rewrite killed outright left beside the file is removed.
// Hang-ups and interrupts wait until the rewrite is complete. CannotOpen (nothing changed) when
// the file cannot be opened for writing, CannotClose when the new content could not be stored
// (the old content is then still there, unless the file was rewritten in place).
FileStatus RewriteDataFile(const char *name, size_t Length, FileUpdate Update);
// The same rewrite for a file whose every byte is its own (no format keeps anything after its
// start): Update's start becomes the whole file, and what followed the first Length bytes is
// dropped.
FileStatus ReplaceDataFile(const char *name, size_t Length, FileUpdate Update);
