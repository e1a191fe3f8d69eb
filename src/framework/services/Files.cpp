#include "framework/services/Files.h"

#include "platform/FolderSync.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace tarvik
{
namespace
{
namespace fs = std::filesystem;

fs::path toPath (const juce::File& file)
{
    const auto utf8 = file.getFullPathName().toStdString();
    return std::u8string (utf8.begin(), utf8.end());
}

/** Either happens whole or not at all, where JUCE would fall back on deleting the target and copying. */
std::error_code renameFile (const juce::File& source, const juce::File& target)
{
    std::error_code error;
    fs::rename (toPath (source), toPath (target), error);
    return error;
}

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    return fs::is_regular_file (toPath (file), error);
}

/** Not named after the target, whose name may already be as long as a name can be. */
juce::String temporaryName()
{
    return "." + juce::Uuid().toString() + ".tmp";
}

/** Whether temporaryName() could have made this name: a dot, the 32 lower-case hexadecimal digits of a Uuid, ".tmp". */
bool isTemporaryName (const std::string& name)
{
    constexpr std::string_view prefix = ".", suffix = ".tmp";
    constexpr size_t numDigits = 32;
    const auto isDigit = [] (char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };

    return name.size() == prefix.size() + numDigits + suffix.size() && name.starts_with (prefix)
           && name.ends_with (suffix)
           && std::ranges::all_of (std::string_view (name).substr (prefix.size(), numDigits), isDigit);
}

/** Whether nobody can be writing this any more. A write keeps its file's time stamp fresh. */
bool isAbandoned (const fs::directory_entry& entry)
{
    constexpr auto quietTime = std::chrono::minutes (1);
    std::error_code error;
    const auto modified = entry.last_write_time (error);

    return ! error && modified < fs::file_time_type::clock::now() - quietTime;
}

void deleteAbandonedTemporaryFilesIn (const fs::path& folder, int subfolderDepth)
{
    std::error_code error;
    fs::directory_iterator entry (folder, fs::directory_options::skip_permission_denied, error);

    for (; ! error && entry != fs::directory_iterator(); entry.increment (error))
    {
        std::error_code entryError;

        // A link is not ours, whatever its name, and nor is what it leads to.
        if (entry->is_symlink (entryError))
            continue;

        if (isTemporaryName (entry->path().filename().string()))
        {
            if (entry->is_regular_file (entryError) && isAbandoned (*entry))
                fs::remove (entry->path(), entryError);
        }
        else if (subfolderDepth > 0 && entry->is_directory (entryError))
        {
            deleteAbandonedTemporaryFilesIn (entry->path(), subfolderDepth - 1);
        }
    }
}

juce::Result writeTemporary (const juce::File& temporary, juce::InputStream& source, const juce::File& target)
{
    // Unbuffered, the stream's position counts only the bytes that the system has accepted.
    juce::FileOutputStream stream (temporary, 0);

    if (stream.failedToOpen())
        return juce::Result::fail ("Couldn't create a file in " + target.getParentDirectory().getFullPathName()
                                   + " (no write access?)");

    stream.writeFromInputStream (source, -1);
    stream.flush();

    if (stream.getStatus().wasOk() && stream.getPosition() == source.getTotalLength())
        return juce::Result::ok();

    const auto reason = stream.getStatus().failed() ? stream.getStatus().getErrorMessage() : "The disk may be full";
    return juce::Result::fail ("Couldn't write " + target.getFileName() + ": " + reason);
}

juce::Result replaceWithStream (const juce::File& target, juce::InputStream& source)
{
    const auto folder = target.getParentDirectory();
    deleteAbandonedTemporaryFiles (folder);

    const auto temporary = childFile (folder, temporaryName());
    auto result = writeTemporary (temporary, source, target);

    if (result.wasOk() && renameFile (temporary, target))
    {
        result = juce::Result::fail ("Couldn't replace " + target.getFileName());
    }
    else if (result.wasOk())
    {
        // Until the folder's new entry is on the disk, a power cut can bring back the old file or lose the new name.
        platform::syncFolder (folder);
    }

    temporary.deleteFile();
    return result;
}
} // namespace

juce::File childFile (const juce::File& folder, const juce::String& name)
{
    return juce::File::addTrailingSeparator (folder.getFullPathName()) + name;
}

bool isNameTaken (const juce::File& file)
{
    return file.exists() || file.isSymbolicLink();
}

juce::File firstFreeFile (const juce::File& folder, const juce::String& stem, const juce::String& extension)
{
    auto file = childFile (folder, stem + extension);

    for (int number = 2; isNameTaken (file); ++number)
        file = childFile (folder, stem + " " + juce::String (number) + extension);

    return file;
}

juce::File firstFreeSibling (const juce::File& file, const juce::String& suffix)
{
    const auto stem = file.getFileNameWithoutExtension();
    return firstFreeFile (file.getParentDirectory(), stem + suffix, file.getFileName().substring (stem.length()));
}

bool isSameFile (const juce::File& a, const juce::File& b)
{
    std::error_code error;
    return fs::equivalent (toPath (a), toPath (b), error);
}

bool foldersOverlap (const juce::File& a, const juce::File& b)
{
    // A path that cannot be resolved comes back empty and so overlaps everything, which is the safe answer.
    std::error_code error;
    const auto pathA = fs::weakly_canonical (toPath (a), error);
    const auto pathB = fs::weakly_canonical (toPath (b), error);
    const auto [restOfA, restOfB] = std::mismatch (pathA.begin(), pathA.end(), pathB.begin(), pathB.end());

    return restOfA == pathA.end() || restOfB == pathB.end() || isSameFile (a, b);
}

juce::Array<juce::File> listEntries (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findFilesAndDirectories, false);
}

std::optional<std::string> readFile (const juce::File& file)
{
    if (! isRegularFile (file))
        return {};

    // JUCE's streams ask for the size by name, and get the wrong one if another instance has just replaced the file.
    std::ifstream stream (toPath (file), std::ios::binary);
    std::array<char, 4096> buffer;
    std::string bytes;

    while (stream)
    {
        stream.read (buffer.data(), std::ssize (buffer));
        bytes.append (buffer.data(), static_cast<size_t> (stream.gcount()));
    }

    if (stream.bad() || ! stream.eof())
        return {};

    return bytes;
}

juce::Result writeFileAtomically (const juce::File& target, std::string_view bytes)
{
    juce::MemoryInputStream source (bytes.data(), bytes.size(), false);
    return replaceWithStream (target, source);
}

bool copyFileAtomically (const juce::File& source, const juce::File& target)
{
    if (! isRegularFile (source))
        return false;

    juce::FileInputStream stream (source);
    return stream.openedOk() && replaceWithStream (target, stream).wasOk();
}

bool moveToFreeName (const juce::File& source, const juce::File& target)
{
    if (isNameTaken (target))
        return false;

    const auto error = renameFile (source, target);

    if (error == std::errc::cross_device_link)
        return copyFileAtomically (source, target) && source.deleteFile();

    return ! error;
}

void deleteAbandonedTemporaryFiles (const juce::File& folder, int subfolderDepth)
{
    deleteAbandonedTemporaryFilesIn (toPath (folder), subfolderDepth);
}

void deleteFolderIfEmpty (const juce::File& folder)
{
    const auto entries = listEntries (folder);

    if (entries.isEmpty()
        || (entries.size() == 1 && entries[0].getFileName() == ".DS_Store" && entries[0].deleteFile()))
        folder.deleteFile();
}
} // namespace tarvik
