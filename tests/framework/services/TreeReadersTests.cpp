/*
 * Reads trees from JUCE's binary format and from XML, and expects an invalid tree for input that
 * is malformed or excessive. Samples written by JUCE itself serve as the sound input. They are
 * read whole, then cut at each length, then damaged at random, while input built by hand aims at
 * single limits such as depth and counts.
 */
#include "framework/services/TreeReaders.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::string_literals;
using tarvik::readBinaryTree, tarvik::readXmlTree;

namespace
{
juce::ValueTree createSampleTree()
{
    // Holds characters that XML has to escape, a line break that a parser might normalise, and one
    // character beyond 16 bits.
    const auto awkward = juce::String::fromUTF8 ("<a & \"b\">\r\n'\u2215\U0001f3a4");
    const juce::ValueTree child ("CHILD", { { "text", awkward }, { "empty", "" } }, { juce::ValueTree ("LEAF") });

    // The length is given because the zero byte within the block would otherwise end it.
    return { "ROOT", { { "block", juce::MemoryBlock ("a\0b", 3) } }, { child, juce::ValueTree ("LAST") } };
}

std::string sampleBytes()
{
    auto tree = createSampleTree();
    // One value of each kind, among them an integer that needs more than 32 bits and a void. The
    // array goes into the binary sample alone, as an XML attribute holds nothing but text.
    tree.setProperty ("all", juce::Array<juce::var> { -7, true, false, 0.1, juce::int64 { -1 } << 40, juce::var() },
                      nullptr);

    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return { static_cast<const char*> (stream.getData()), stream.getDataSize() };
}

std::string sampleXml()
{
    // Without the final line break the last byte is the closing bracket. If the break stayed, the
    // longest truncation would still be a complete document, and its refusal could not be
    // expected.
    return createSampleTree().toXmlString().trimEnd().toStdString();
}

std::string repeat (const std::string& text, int count)
{
    std::string result;

    while (count-- > 0)
        result += text;

    return result;
}
} // namespace

TEST (TreeReaders, ReadWhatJuceWritesAndIgnoreWhatFollows)
{
    const auto bytes = sampleBytes();

    EXPECT_TRUE (
        readBinaryTree (bytes + "more").isEquivalentTo (juce::ValueTree::readFromData (bytes.data(), bytes.size())));
    EXPECT_TRUE (readXmlTree (sampleXml() + "more").isEquivalentTo (createSampleTree()));
}

TEST (TreeReaders, ReadXmlAsAPersonMightWriteIt)
{
    // The comment, the CDATA section and the processing instruction contain what looks like tags
    // and must not become elements, and text between tags is left out. In the attribute, &#x41; is
    // a hexadecimal A and &#66; a decimal B.
    const auto tree =
        readXmlTree ("\xef\xbb\xbf <?xml version='1.0'?><!-- <A> --><!DOCTYPE A [ <!ELEMENT A ANY> ]>\n"
                     "<A\n x = '1 > &#x41;&#66;&apos;' >words<![CDATA[<C>]]><?pi <D> ?><B y=\"'\"/></A >");

    EXPECT_TRUE (tree.isEquivalentTo ({ "A", { { "x", "1 > AB'" } }, { { "B", { { "y", "'" } } } } }));
}

TEST (TreeReaders, ReadUtf16TextWhereverItLies)
{
    // The text starts at an odd offset. JUCE reads UTF-16 through a pointer that it takes to be aligned.
    EXPECT_EQ (readBinaryTree ("A\0\x01\x01t\0\x01\x05\x05\xfe\xff\x30\x42\0"s)["t"].toString(),
               juce::String::charToString (0x3042));
}

TEST (TreeReaders, ReadNothingBeyondTheData)
{
    // JUCE looks at the byte after a text that is only a byte-order mark, which the address sanitizer sees here.
    const std::vector<char> bytes { '\xef', '\xbb', '\xbf' };
    EXPECT_FALSE (readXmlTree ({ bytes.data(), bytes.size() }).isValid());
}

TEST (TreeReaders, EveryTruncationIsRefused)
{
    // The length stops one short of the whole, so the empty input is tried but the intact one is
    // not.
    for (const auto& [read, whole] : { std::pair { &readBinaryTree, sampleBytes() }, { &readXmlTree, sampleXml() } })
        for (size_t size = 0; size < whole.size(); ++size)
            EXPECT_FALSE (read (whole.substr (0, size)).isValid()) << size << " bytes";
}

TEST (TreeReaders, HostileBinaryDataIsRefused)
{
    // JUCE stores a count as a length byte and then that many bytes, lowest first. These four make
    // 0x7fffffff, far more than the data that follows could hold.
    const auto hugeCount = "\x04\xff\xff\xff\x7f"s;
    auto nestedArrays = "\0"s;

    for (int i = 0; i < 100; ++i)
    {
        // The stored size covers a type byte, two bytes for the count of one, and the inner value,
        // hence the 3. The first round wraps the single byte of a void value and so announces 4.
        const auto size = nestedArrays.size() + 3;
        nestedArrays =
            "\x02"s + static_cast<char> (size) + static_cast<char> (size >> 8) + "\x07\x01\x01" + nestedArrays;
    }

    // In turn: a huge number of properties, a huge number of children, -1 children, a huge value
    // size, a huge array count, 100 arrays within each other, and 200000 trees within each other,
    // which would exhaust the stack of a reader that recursed without limit.
    for (const auto& bytes :
         { "A\0"s + hugeCount, "A\0\0"s + hugeCount, "A\0\0\x81\x01"s + "B\0\0\0"s,
           "A\0\x01\x01p\0"s + hugeCount + "\x08", "A\0\x01\x01p\0\x01\x06\x07"s + hugeCount + "\0"s,
           "A\0\x01\x01p\0"s + nestedArrays + "\0"s, repeat ("A\0\0\x01\x01"s, 200000) + "A\0\0\0"s })
        EXPECT_FALSE (readBinaryTree (bytes).isValid()) << testing::PrintToString (bytes.substr (0, 20));
}

TEST (TreeReaders, HostileXmlIsRefused)
{
    // Besides the deep nesting and the broken syntax, one case announces 2000000000 bytes of
    // base64 with a single character to back them, and one defines an entity by itself, twice, so
    // that expanding it would never end.
    for (const auto& xml :
         { repeat ("<A>", 200000) + repeat ("</A>", 200000), "<A></B>"s, "<A x=1/>"s, "<A x='&#0;'/>"s, "<A x='&#x'/>"s,
           "<A base64:x='2000000000.A'/>"s, "<!DOCTYPE A [<!ENTITY e '&e;&e;'>]><A x='&e;'/>"s })
        EXPECT_FALSE (readXmlTree (xml).isValid()) << xml.substr (0, 40);
}

TEST (TreeReaders, AFloodOfNamesIsRefusedButTheLargestLibraryIsNot)
{
    // The three count bytes, lowest first, make 0x10000, which is the number of properties that
    // follow. The data is thus complete and can't be refused for being cut short.
    EXPECT_FALSE (readBinaryTree ("A\0\x03\0\0\x01"s + repeat ("p\0\0"s, 0x10000) + '\0').isValid());
    EXPECT_FALSE (readXmlTree ("<A" + repeat (" p=''", 0x10000) + "/>").isValid());
    // These are 11000 elements with an attribute each, so a limit on names must leave room for
    // them.
    EXPECT_TRUE (readXmlTree ("<A>" + repeat ("<FAV id='x'/>", 11000) + "</A>").isValid());
}

// The sanitizers and the assertions are the judges here.
TEST (TreeReaders, RandomDamageIsSurvived)
{
    // A fixed seed makes a failing round repeatable.
    juce::Random random (1);

    for (const auto& [read, whole] : { std::pair { &readBinaryTree, sampleBytes() }, { &readXmlTree, sampleXml() } })
    {
        for (int round = 0; round < 5000; ++round)
        {
            auto damaged = whole;

            for (int i = 0; i < 2; ++i)
                damaged[static_cast<size_t> (random.nextInt (static_cast<int> (whole.size())))] =
                    static_cast<char> (random.nextInt (256));

            juce::MemoryOutputStream rewritten;
            // Writing the result out visits all that was read. Damage may also leave a valid tree
            // with other content, so validity is not checked.
            read (damaged).writeToStream (rewritten);
        }
    }
}
