/*
 * Packs entries in memory and reads them back through PackedAssetSource, through the JUCE
 * accessors, from a file on disk and from the container embedded in the program. Most tests take
 * the path from writePack to a source to readEntry, all under one shared key. Others damage the
 * bytes in between, to show which faults make the whole container invalid and which cost a single
 * entry. The last test compares the embedded container with the folder it was packed from.
 */
#include "packedassets/AesCtr.h"
#include "packedassets/ContainerFormat.h"
#include "packedassets/EmbeddedKey.h"
#include "packedassets/EmbeddedSource.h"
#include "packedassets/FileSource.h"
#include "packedassets/PackedAssetAccessors.h"
#include "packedassets/PackWriter.h"

#include "support/Disk.h"

#include <gmock/gmock.h>

#include <functional>
#include <numeric>

namespace
{
using namespace tarvik::packedassets;
using Bytes = std::vector<std::uint8_t>;

ContainerKey makeKey (std::uint8_t first)
{
    ContainerKey key;
    std::iota (key.begin(), key.end(), first);
    return key;
}

const auto key = makeKey (0x21);

// Counts up from 1 and wraps from 255 to 0, so long bodies repeat every 256 bytes.
Bytes countingBytes (std::size_t length)
{
    Bytes bytes (length);
    std::iota (bytes.begin(), bytes.end(), std::uint8_t { 1 });
    return bytes;
}

/** Little-endian, written out here rather than taken from the writer. */
void putUint32 (Bytes& bytes, std::size_t position, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[position + i] = static_cast<std::uint8_t> (value >> (8 * i));
}

Bytes fromText (std::string_view text)
{
    return { text.begin(), text.end() };
}
} // namespace

TEST (PackedAssetSource, GivesBackEveryEntryWithAndWithoutChecksums)
{
    // The sizes sit at the edges: an empty body, a body longer than 16 bits can count, and the
    // longest name that a 16-bit length field can hold.
    const std::vector<PackInput> inputs { { "empty.txt", {} },
                                          { "knob.png", countingBytes (70000) },
                                          { "metadata.xml", fromText ("<LAYOUT/>") },
                                          { std::string (65535, 'n'), { 42 } } };
    const auto container = writePack (inputs, key);

    for (const auto verifyChecksums : { false, true })
    {
        const PackedAssetSource source (container, key, verifyChecksums);
        ASSERT_TRUE (source.isValid());
        EXPECT_EQ (source.getNumEntries(), inputs.size());

        // The message shows at most 20 characters of a name, because one of them has 65535.
        for (const auto& input : inputs)
            EXPECT_EQ (source.readEntry (input.name), input.bytes) << input.name.substr (0, 20);

        // Names are matched byte for byte.
        EXPECT_EQ (source.readEntry ("Knob.png"), std::nullopt);
        EXPECT_EQ (source.readEntry ("knob.pn"), std::nullopt);
        EXPECT_EQ (source.readEntry (""), std::nullopt);
    }
}

TEST (PackedAssetSource, ServesTheFirstOfTwoRecordsWithOneName)
{
    // The writer accepts the repeated name, so dealing with it is left to the reader.
    const auto container = writePack (
        { { "a.png", fromText ("first") }, { "a.png", fromText ("second") }, { "b.png", fromText ("b") } }, key);
    const PackedAssetSource source (container, key, true);

    EXPECT_EQ (source.readEntry ("a.png"), fromText ("first"));

    // The skipped record still counts, so the next body is deciphered with its own index.
    EXPECT_EQ (source.readEntry ("b.png"), fromText ("b"));
    // Three records went in, but the count covers the names that can be served.
    EXPECT_EQ (source.getNumEntries(), 2u);
}

TEST (PackedAssetSource, ADamagedContainerServesNothing)
{
    const auto intact = writePack ({ { "a.png", fromText ("alpha") }, { "b.png", fromText ("beta") } }, key);
    // Two records whose names have five bytes each. With 30 bytes of fixed fields that makes 2 *
    // 35 = 70.
    const auto tableSize = static_cast<std::uint32_t> (2 * (format::recordSizeWithoutName + 5));
    ASSERT_TRUE (PackedAssetSource (intact, key).isValid());

    // Each damage changes one thing in a copy of the intact container. The header takes 20 bytes,
    // with the magic at 0, the version at 4, the entry count at 12 and the table size at 16. A
    // table size of c.size() - 19 thus ends at 20 + c.size() - 19, one byte too far. With
    // 0xfffffff0 the same sum would wrap to 4 in 32 bits and look as if it fitted.
    const std::pair<const char*, std::function<void (Bytes&)>> damages[] {
        { "19 bytes", [] (Bytes& c) { c.resize (19); } },
        { "wrong magic", [] (Bytes& c) { c[3] = 'X'; } },
        { "version 2", [] (Bytes& c) { c[4] = 2; } },
        { "no entries", [] (Bytes& c) { putUint32 (c, 12, 0); } },
        { "more entries than the table holds", [] (Bytes& c) { putUint32 (c, 12, 0xfffffff0); } },
        { "table one byte past the end",
          [] (Bytes& c) { putUint32 (c, 16, static_cast<std::uint32_t> (c.size() - 19)); } },
        { "table of 0xfffffff0 bytes", [] (Bytes& c) { putUint32 (c, 16, 0xfffffff0); } },
        { "last record cut off by the table", [=] (Bytes& c) { putUint32 (c, 16, tableSize - 1); } },
        { "second body one byte past the end", [] (Bytes& c) { c.pop_back(); } },
        { "empty", [] (Bytes& c) { c.clear(); } },
    };

    for (const auto& [damage, apply] : damages)
    {
        // A fresh copy each time, so that damages do not add up.
        auto container = intact;
        apply (container);
        const PackedAssetSource source (container, key, true);

        EXPECT_FALSE (source.isValid()) << damage;
        // An invalid container must not serve the entries that are still whole either: no count
        // and no body, though a.png itself is mostly untouched.
        EXPECT_EQ (source.getNumEntries(), 0u) << damage;
        EXPECT_EQ (source.readEntry ("a.png"), std::nullopt) << damage;
    }
}

TEST (PackedAssetSource, AFlippedBodyBitIsCaughtOnlyWithChecksums)
{
    const auto plain = fromText ("layout text");
    auto container = writePack ({ { "metadata.xml", plain } }, key);
    // Skips the header, the only record with its name of 12 bytes, and three bytes of the body.
    // The bit hit belongs to the first o of the text, which turns from 0x6f into 0x7f.
    container[20 + format::recordSizeWithoutName + 12 + 3] ^= 0x10;

    // The table is intact, so the container still opens and the mismatch shows when the entry is
    // read.
    EXPECT_EQ (PackedAssetSource (container, key, true).readEntry ("metadata.xml"), std::nullopt);

    // Counter mode passes the flip straight through to the plain bytes.
    auto altered = plain;
    altered[3] ^= 0x10;
    EXPECT_EQ (PackedAssetSource (container, key, false).readEntry ("metadata.xml"), altered);
}

TEST (PackedAssetSource, TheAccessorsMakeJuceObjects)
{
    // Opaque, since premultiplied alpha rounds a translucent colour on its way through the file.
    juce::Image picture (juce::Image::ARGB, 3, 2, true);
    picture.setPixelAt (0, 0, juce::Colours::red);
    picture.setPixelAt (2, 1, juce::Colour (0xff204060));
    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (picture, png));

    const auto* pngBytes = static_cast<const std::uint8_t*> (png.getData());
    const Bytes pngFile (pngBytes, pngBytes + png.getDataSize());

    // The last byte of the header chunk's checksum, after the signature and the chunk's length, type and 13 bytes.
    auto damaged = pngFile;
    // 8 + 4 + 4 + 13 = 29 is where the checksum begins, so its fourth byte is at 32. The signature
    // stays whole, and the file still looks like a PNG at first glance.
    damaged.at (32) ^= 0x01;

    const auto container = writePack (
        { { "picture.png", pngFile }, { "damaged.png", damaged }, { "text.txt", fromText ("gr\xc3\xbc\xc3\x9f") } },
        key);
    const PackedAssetSource source (container, key);

    EXPECT_EQ (getString (source, "text.txt"), juce::String (juce::CharPointer_UTF8 ("gr\xc3\xbc\xc3\x9f")));
    // The block holds the six bytes as stored, while the string above decodes them to four
    // characters.
    EXPECT_EQ (getMemoryBlock (source, "text.txt"), juce::MemoryBlock ("gr\xc3\xbc\xc3\x9f", 6));

    const auto image = getImage (source, "picture.png");
    // Stops here if the sizes differ, since the loop below relies on them.
    ASSERT_EQ (image.getBounds(), picture.getBounds());

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ (image.getPixelAt (x, y), picture.getPixelAt (x, y)) << x << ", " << y;

    // The accessors have no optional to return, so a missing name, a text read as an image and a
    // broken image all come back as an empty object.
    EXPECT_TRUE (getString (source, "missing").isEmpty());
    EXPECT_TRUE (getMemoryBlock (source, "missing").isEmpty());
    EXPECT_FALSE (getImage (source, "text.txt").isValid());
    EXPECT_FALSE (getImage (source, "damaged.png").isValid());
}

TEST (PackedAssetSource, TextsAreReadWhateverTheirBytes)
{
    // 0xe9 would start a longer UTF-8 sequence that never follows, so the text is not valid UTF-8
    // and is read as Windows-1252, where that byte is an accented e. The second text is a byte
    // order mark with nothing after it.
    const auto container =
        writePack ({ { "latin.txt", fromText ("caf\xe9") }, { "mark.txt", fromText ("\xef\xbb\xbf") } }, key);
    const PackedAssetSource source (container, key);

    EXPECT_EQ (getString (source, "latin.txt"), juce::String (juce::CharPointer_UTF8 ("caf\xc3\xa9")))
        << "Windows-1252";
    EXPECT_TRUE (getString (source, "mark.txt").isEmpty()) << "read no further than the text";
}

TEST (CreateSourceFromFile, MapsTheFileAndRefusesAMissingOrEmptyOne)
{
    const test::TemporaryFolder folder;
    const auto container = writePack ({ { "a.png", fromText ("alpha") } }, key);
    // The length goes along with the pointer because a container holds zero bytes, the first of
    // them already in its header.
    const auto file =
        test::putFile (folder / "panel.assets", { reinterpret_cast<const char*> (container.data()), container.size() });

    auto source = createSourceFromFile (file, key);
    ASSERT_NE (source, nullptr);
    EXPECT_EQ (source->readEntry ("a.png"), fromText ("alpha"));

    EXPECT_EQ (createSourceFromFile (folder / "missing.assets", key), nullptr);
    EXPECT_EQ (createSourceFromFile (test::putFile (folder / "empty.assets", ""), key), nullptr);
    // A folder exists as a path but cannot be mapped as a file, so it is refused like a missing
    // one.
    EXPECT_EQ (createSourceFromFile (folder.root, key), nullptr);
}

TEST (EmbeddedSource, HoldsWhatThePanelFolderHoldsUnderTheConfiguredKey)
{
    ContainerKey configured {};

    // Two hex digits give one byte: i = 1 takes characters 2 and 3.
    for (std::size_t i = 0; i < configured.size(); ++i)
        configured[i] =
            static_cast<std::uint8_t> (std::stoi (std::string (ASSET_CONTAINER_KEY).substr (2 * i, 2), nullptr, 16));

    EXPECT_EQ (makeEmbeddedContainerKey(), configured);

    const auto source = getEmbeddedSource();
    // Asking again has to give the same source, not a second one.
    EXPECT_EQ (getEmbeddedSource(), source);

    // What the packer takes from the folder. A folder that holds no more than its placeholder is not packed at all.
    std::vector<juce::File> files;

    // Walks through subfolders too and leaves out the Finder's files, as collectEntries does.
    for (const auto& file : juce::RangedDirectoryIterator (juce::File (PANEL_FOLDER), true))
        if (file.getFile().getFileName() != ".DS_Store")
            files.push_back (file.getFile());

    // Also true for an empty list, so a folder with no files at all takes this branch.
    if (std::ranges::all_of (files, [] (const auto& file) { return file.getFileName() == ".gitkeep"; }))
    {
        EXPECT_TRUE (source == nullptr || ! source->isValid());
        return;
    }

    ASSERT_NE (source, nullptr);
    // Entries go by bare file name, so the counts agree only while no two files in the folder
    // share one.
    EXPECT_EQ (source->getNumEntries(), files.size());

    for (const auto& file : files)
    {
        const auto entry = source->readEntry (file.getFileName().toStdString());
        ASSERT_TRUE (entry.has_value()) << file.getFileName();
        EXPECT_EQ (std::string (entry->begin(), entry->end()), test::contentOf (file)) << file.getFileName();
    }
}
