/*
 * Checks the bytes that writePack produces and the files that collectEntries gathers for it. A
 * container is a plain header of 20 bytes, then the enciphered table of records, then the
 * enciphered bodies. The tests compare the header directly and decipher the table before looking
 * into it. Offsets and sizes are written out by hand, so a change of layout shows up here even if
 * writer and reader change together.
 */
#include "packedassets/AesCtr.h"
#include "packedassets/ContainerFormat.h"
#include "packedassets/PackWriter.h"

#include "support/Disk.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{
using namespace tarvik::packedassets;
using Bytes = std::vector<std::uint8_t>;

const ContainerKey zeroKey {};

Bytes join (std::initializer_list<Bytes> parts)
{
    Bytes joined;

    for (const auto& part : parts)
        joined.insert (joined.end(), part.begin(), part.end());

    return joined;
}

// Reads the low two bytes of the table size, enough for the small containers here, and takes that
// many bytes after the header. Enciphering and deciphering are the same XOR, so one more pass with
// the table's own nonce brings back the plain records.
Bytes decipheredTable (const Bytes& container)
{
    const auto tableSize = container[16] | container[17] << 8;
    Bytes table (container.begin() + 20, container.begin() + 20 + tableSize);
    aesCtrCrypt (zeroKey, format::tableNonce, table);
    return table;
}
} // namespace

TEST (WritePack, LaysOutOneSmallEntryByteForByte)
{
    const auto container = writePack ({ { "a", { 1, 2, 3, 4, 5 } } }, zeroKey);

    // 20 bytes of header, one record of 2 + 1 + 8 + 8 + 8 + 4 = 31 bytes and a body of 5.
    ASSERT_EQ (container.size(), 56u);
    EXPECT_EQ (Bytes (container.begin(), container.begin() + 20),
               (Bytes { 'T', 'D', 'P', 'K', 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 31, 0, 0, 0 }));

    // Name length, name, offset, size, source size, then the CRC-32 of 01 02 03 04 05.
    EXPECT_EQ (decipheredTable (container), join ({ { 1, 0, 'a' },
                                                    { 0, 0, 0, 0, 0, 0, 0, 0 },
                                                    { 5, 0, 0, 0, 0, 0, 0, 0 },
                                                    { 5, 0, 0, 0, 0, 0, 0, 0 },
                                                    { 0xf4, 0x99, 0x0b, 0x47 } }));

    // The body is the first entry's, so nonce 0: the input under the zero key's first keystream bytes dc 95 c0 78 a2.
    EXPECT_EQ (Bytes (container.begin() + 51, container.end()), (Bytes { 0xdd, 0x97, 0xc3, 0x7c, 0xa7 }));
}

TEST (WritePack, AnEmptyInputTakesTheCurrentOffsetAndNoBytes)
{
    const auto container = writePack ({ { "a", { 1, 2, 3 } }, { "b", {} }, { "c", { 9 } } }, zeroKey);

    // Three records with names of one byte, then 3 + 0 + 1 bytes of bodies, 117 in all.
    EXPECT_EQ (container.size(), 20u + 3 * 31 + 4);

    const auto table = decipheredTable (container);
    // The second record. Its offset is 3, the end of the first body; both sizes are zero, and so
    // is the CRC-32 of no bytes.
    EXPECT_EQ (Bytes (table.begin() + 31, table.begin() + 62),
               join ({ { 1, 0, 'b' }, { 3, 0, 0, 0, 0, 0, 0, 0 }, Bytes (8 + 8 + 4, 0) }));
    // The third record begins at the same offset 3, since the empty entry moved nothing along.
    EXPECT_EQ (Bytes (table.begin() + 62, table.begin() + 73), join ({ { 1, 0, 'c' }, { 3, 0, 0, 0, 0, 0, 0, 0 } }));
}

TEST (WritePack, RefusesANameThatItsLengthFieldCannotHold)
{
    // 65535 is the most that two bytes can hold; 65536 would be stored as 0 and throw off the
    // reading of everything after it. One such name fails the whole pack, even with a good entry
    // before it.
    EXPECT_NO_THROW (writePack ({ { std::string (65535, 'n'), { 1 } } }, zeroKey));
    EXPECT_THROW (writePack ({ { "a.png", { 1 } }, { std::string (65536, 'n'), { 1 } } }, zeroKey), std::length_error);
}

TEST (AppendUint32LE, PutsTheLeastSignificantByteFirst)
{
    Bytes bytes { 7 };
    // The byte already there must stay, as the function appends and does not overwrite.
    appendUint32LE (bytes, 0x12345678);
    EXPECT_EQ (bytes, (Bytes { 7, 0x78, 0x56, 0x34, 0x12 }));
}

TEST (CollectEntries, TakesEveryFileByItsOwnNameSortedAsBytes)
{
    const test::TemporaryFolder folder;
    test::putFile (folder / "one/b.png", "bb");
    test::putFile (folder / "one/a.png", "a");
    test::putFile (folder / "one/a", "");
    test::putFile (folder / "one/.DS_Store", "finder");
    test::putFile (folder / "one/deep/er/k.png", "k1");
    test::putFile (folder / juce::String::fromUTF8 ("one/\xc3\xa9.png"), "e");
    test::putFile (folder / "two/k.png", "k2");
    // A folder without files must not turn into an entry.
    std::filesystem::create_directory ((folder / "two/empty").getFullPathName().toStdString());

    const auto entries = collectEntries (
        { (folder / "one").getFullPathName().toStdString(), (folder / "two").getFullPathName().toStdString() });

    std::vector<std::string> names;

    for (const auto& entry : entries)
        names.push_back (entry.name);

    // As unsigned bytes the accented name comes last; a prefix comes before what it begins.
    EXPECT_THAT (names, testing::ElementsAre ("a", "a.png", "b.png", "k.png", "k.png", "\xc3\xa9.png"));
    EXPECT_EQ (entries[2].bytes, (Bytes { 'b', 'b' }));
    // Both files named k.png are kept, and their order among themselves is left open, so the
    // bodies are compared as a set.
    EXPECT_THAT ((std::vector { entries[3].bytes, entries[4].bytes }),
                 testing::UnorderedElementsAre (Bytes { 'k', '1' }, Bytes { 'k', '2' }));
}

TEST (CollectEntries, AMissingFolderEndsTheWalkWithAnError)
{
    const test::TemporaryFolder folder;
    EXPECT_THROW (collectEntries ({ (folder / "missing").getFullPathName().toStdString() }),
                  std::filesystem::filesystem_error);
}
