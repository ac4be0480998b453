#pragma once
// The data files that this run found but could not read. Such a file still
// holds the user's data (its mode was changed by hand, a folder or a pipe
// stands in its place, the disk failed while reading it): the reader tells
// the user once, with the reader's own message, and no writer replaces the
// file until the program starts again; each writer that skips its write for
// that reason says so at that moment.

#include <memory>
#include <string>

#include "platform/files/BinaryStream.h"
#include "platform/files/FolderItem.h"

namespace DataFileGuard {

// Opens a data file for reading. nullptr without a word when the file is
// missing or empty. nullptr too when it is there but cannot be read (not a
// regular file, no permission): the file is then kept for the rest of the
// run and `message` is shown in a plain message box, the first time only.
std::unique_ptr<platform::BinaryStream> Open(const platform::FolderItem& file, const std::string& message);

// After reading `stream` from `file`: a read that failed with an error of
// the disk keeps the file as above (the message, once). True when the
// stream read without such an error.
bool ReadWell(const platform::BinaryStream& stream, const platform::FolderItem& file,
              const std::string& message);

// Whether the writers must leave `file` alone in this run.
bool Kept(const platform::FolderItem& file);

// For a writer about to replace `file`: true when the file is kept, and the
// writer must skip its write. The user is then told at once, in a caution
// alert with an "Ok" button: `notSaved` (what was not saved, one sentence),
// then which file was kept and why.
bool SkipWrite(const platform::FolderItem& file, const std::string& notSaved);

// A new run (the main window's open event): every file is read afresh.
void NewRun();

}  // namespace DataFileGuard
