// Main::'s path routines: a path's file and folder parts, the log's name, FileExists.
#pragma once

#include <string>

namespace corvane::Main {

/// The file name after the last "/" of `path`; the whole text when it has
/// none, empty when it ends in "/".
std::string NameOf(const std::string& path);

/// NameOf(path), raising Overflow for a "/" beyond position 32,767.
std::string StripPath(const std::string& path);

/// The folder holding `path`: the text before its last "/", the root for
/// a file in the root, "." for a bare name.
std::string FolderOf(const std::string& path);

/// A folder as the program names it to people: without the "/" that ends
/// it, unless it is the root; an empty folder is the root.
std::string FolderName(std::string folder);

/// The file `name` in `folder`: the folder, a "/" unless it ends in one,
/// and the name. An empty folder is the root.
std::string PathIn(const std::string& folder, const std::string& name);

/// The processing log of a run over `inputPath`: in the output folder
/// `OutPath`, named after the input up to its first dot.
std::string LogPathFor(const std::string& OutPath, const std::string& inputPath);

/// Whether `path` names an existing ordinary file, after following links.
/// Folders and devices are not found; any failure counts as not found.
bool FileExists(const std::string& path);

} // namespace corvane::Main
