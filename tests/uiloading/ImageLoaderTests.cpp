/*
 * Loads pictures and texts through three kinds of source (a packed container, a folder on disk and
 * a table of compiled-in resources) and checks what each returns for present, absent and damaged
 * entries. Test pictures are built in memory, encoded as PNG and put into the source; after
 * loading, the red channel says which frame came back, so order and gaps in a sequence show up as
 * a list of numbers. Living loaders share one cache of decoded images, so tests that need real
 * decoding release unused entries first and use their own name prefixes.
 */
#include "LogCapture.h"

#include "packedassets/PackWriter.h"
#include "support/Disk.h"
#include "support/ScopedVariable.h"
#include "uiloading/BinaryAssetImageLoader.h"
#include "uiloading/FileAssetImageLoader.h"
#include "uiloading/ImageDecoding.h"
#include "uiloading/PackedAssetImageLoader.h"

#include <gtest/gtest.h>

#include <map>

namespace TarvikLabs::UILoading::test
{
namespace
{
// Containers are written and opened with this same key, so every pack made here can be read back
// by the source made with it.
const tarvik::packedassets::ContainerKey key { 7, 1, 2, 3 };

/** A 3 x 2 picture whose every pixel holds the frame's own number in its red channel, so frames tell themselves
    apart after decoding.
*/
juce::Image makeFrame (int number)
{
    juce::Image image (juce::Image::ARGB, 3, 2, false);
    // The cast keeps the low byte of the number, so frame 42 has red 42 and frame -1 has red 255.
    // Alpha is opaque, which keeps premultiplying from altering the number.
    image.clear (image.getBounds(), juce::Colour (static_cast<juce::uint8> (number), 20, 30));
    return image;
}

std::vector<std::uint8_t> toPng (const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    // The bytes belong to the stream, which ends with this function, so they are copied into the
    // returned vector.
    const auto* data = static_cast<const std::uint8_t*> (stream.getData());
    return { data, data + stream.getDataSize() };
}

int frameNumberOf (const juce::Image& image)
{
    // Any pixel would do, as the whole frame has one colour; (1, 1) lies inside the 3 x 2 picture.
    // The image must be valid, or the answer is just the red of a blank pixel.
    return image.getPixelAt (1, 1).getRed();
}

std::vector<int> frameNumbersOf (const juce::OwnedArray<juce::Image>& frames)
{
    // Keeps the order of the array, so comparing the result with a literal list checks order, gaps
    // and count at once.
    std::vector<int> numbers;

    for (const auto* frame : frames)
        numbers.push_back (frameNumberOf (*frame));

    return numbers;
}

/** A container holding "<prefix><n>.png" for each of the given numbers, whose picture is frame n. */
std::shared_ptr<tarvik::packedassets::PackedAssetSource>
makePack (const std::string& prefix,
          std::initializer_list<int> numbers,
          std::vector<tarvik::packedassets::PackInput> extra = {})
{
    auto inputs = std::move (extra);

    for (const auto n : numbers)
        inputs.push_back ({ prefix + std::to_string (n) + ".png", toPng (makeFrame (n)) });

    // Static, so the bytes outlive each source handed out. When the outer vector grows it moves
    // the inner ones, whose buffers stay at the same addresses, so earlier sources keep pointing
    // at live data.
    static std::vector<std::vector<std::uint8_t>> keptAlive; // the source does not own its bytes
    keptAlive.push_back (tarvik::packedassets::writePack (inputs, key));
    return std::make_shared<tarvik::packedassets::PackedAssetSource> (keptAlive.back(), key);
}

juce::StringArray numbersAsNames (std::initializer_list<int> numbers)
{
    juce::StringArray names;

    for (const auto n : numbers)
        names.add (juce::String (n));

    return names;
}
} // namespace

TEST (ImageDecoding, DecodesPngsAsJuceDoesAndDamagedOnesToNothing)
{
    // Every alpha level, over colours that premultiplying changes.
    juce::Image image (juce::Image::ARGB, 256, 3, true);

    // Column x has alpha x and red 255 - x, and the three rows have green 0, 40 and 80. At x = 1,
    // for instance, red 254 is almost entirely lost to premultiplying, so both decoders must round
    // alike to agree.
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 3; ++y)
            image.setPixelAt (x, y,
                              juce::Colour (static_cast<juce::uint8> (255 - x), static_cast<juce::uint8> (40 * y), 200,
                                            static_cast<juce::uint8> (x)));

    // An image without an alpha channel takes the decoder through its other pixel format.
    juce::Image opaque (juce::Image::RGB, 5, 4, false);
    opaque.clear (opaque.getBounds(), juce::Colour (0xff123456));

    for (const auto& original : { image, opaque })
    {
        const auto png = toPng (original);
        const auto ours = decodeImage (png.data(), png.size());
        const auto juces = juce::ImageFileFormat::loadFrom (png.data(), png.size());
        // These checks stop the test before the pixel loop, which relies on both images being
        // valid and equal in size.
        ASSERT_TRUE (ours.isValid());
        ASSERT_EQ (ours.getFormat(), juces.getFormat());
        ASSERT_EQ (ours.getBounds(), juces.getBounds());

        for (int y = 0; y < ours.getHeight(); ++y)
            for (int x = 0; x < ours.getWidth(); ++x)
                ASSERT_EQ (ours.getPixelAt (x, y), juces.getPixelAt (x, y)) << x << "," << y;
    }

    // Damaged data of the kind that JUCE's own reader, over the system's libpng, crashes on.
    auto truncated = toPng (image);
    // Half the file keeps a correct signature and header but breaks off before the end of the
    // data.
    truncated.resize (truncated.size() / 2);
    // The first four bytes match the PNG signature and the rest do not, and at seven bytes the
    // data is shorter than the full signature of eight.
    const std::vector<std::uint8_t> signatureOnly { 0x89, 'P', 'N', 'G', 1, 2, 3 };
    auto wrongFirstByte = toPng (image);
    wrongFirstByte[0] = 'x';

    for (const auto& damaged : { truncated, signatureOnly, wrongFirstByte })
        EXPECT_FALSE (decodeImage (damaged.data(), damaged.size()).isValid());
}

TEST (PackedAssetImageLoader, SequencesHoldTheFramesThatLoadInOrderWhetherDecodedInParallelOrNot)
{
    // Frame 5 is missing from the container.
    PackedAssetImageLoader loader (makePack ("pseq_", { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, -1 }));
    // Drops decoded images nobody holds any more, so that the first sequence below has to be
    // decoded.
    loader.getDecodedImages().releaseUnused();

    // The expected numbers in order. Position and frame number part ways after the gap: position 5
    // holds frame 6.
    const std::vector<int> all { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 };
    // A count of 12 asks for the numbers 0 to 11. The missing 5 is left out rather than filled
    // with an empty image, so eleven frames return.
    EXPECT_EQ (frameNumbersOf (loader.loadImageSequence ("pseq_", 12, ".png")), all) << "eleven names and more";
    EXPECT_EQ (
        frameNumbersOf (loader.loadImageSequence ("pseq_", numbersAsNames ({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }), ".png")),
        (std::vector<int> { 0, 1, 2, 3, 4, 6, 7, 8, 9 }))
        << "ten names, on the calling thread";
    // The number is written into the name with its sign, so -1 finds "pseq_-1.png", whose red
    // channel holds -1 as the byte 255.
    EXPECT_EQ (frameNumbersOf (loader.loadImageSequence ("pseq_", juce::Array<int> { 7, -1 }, ".png")),
               (std::vector<int> { 7, 255 }))
        << "knob_-1.png keeps its sign";
    EXPECT_TRUE (loader.loadImageSequence ("pseq_", 0, ".png").isEmpty());

    // Decoded afresh, in parallel, and then one by one: the pixels agree exactly.
    loader.getDecodedImages().releaseUnused();
    const auto parallel = loader.loadImageSequence ("pseq_", 12, ".png");
    loader.getDecodedImages().releaseUnused();
    // Both arrays are indexed with the same i below, so the sizes must agree before the loop may
    // run.
    ASSERT_EQ (parallel.size(), 11);

    for (int i = 0; i < parallel.size(); ++i)
    {
        // The name comes from the number list and not from i, because the two differ after the
        // missing frame.
        const auto single = loader.loadImage ("pseq_" + juce::String (all[static_cast<size_t> (i)]) + ".png");
        const juce::Image::BitmapData a (*parallel[i], juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData b (single, juce::Image::BitmapData::readOnly);

        // Compared row by row and only over width times pixel stride, as a row may end in padding
        // bytes whose content means nothing.
        for (int y = 0; y < a.height; ++y)
            EXPECT_EQ (0, std::memcmp (a.getLinePointer (y), b.getLinePointer (y),
                                       static_cast<size_t> (a.width * a.pixelStride)));
    }
}

TEST (PackedAssetImageLoader, ReadsTextsAndRefusesWhatIsNotThere)
{
    // The escapes are the two UTF-8 bytes of an accented e. The letter t after the first pair is
    // no hexadecimal digit, so it ends the escape.
    const std::string text = "<LAYOUT name=\"\xc3\xa9t\xc3\xa9\"/>";
    // The extra entries cover a valid UTF-8 text, a text whose lone byte 0xe9 cannot be UTF-8, and
    // a picture that breaks off within its signature.
    PackedAssetImageLoader loader (makePack ("ptext_", { 1 },
                                             { { "layout.xml", { text.begin(), text.end() } },
                                               { "latin.txt", { 'c', 'a', 'f', 0xe9 } },
                                               { "broken.png", { 0x89, 'P', 'N', 'G', 1, 2, 3 } } }));

    EXPECT_EQ (loader.loadText ("layout.xml"), juce::String::fromUTF8 (text.c_str()));
    EXPECT_EQ (loader.loadText ("latin.txt"), juce::String::fromUTF8 ("caf\xc3\xa9")) << "not UTF-8: Windows-1252";
    EXPECT_TRUE (loader.loadText ("nothing.xml").isEmpty());
    EXPECT_FALSE (loader.loadImage ("nothing.png").isValid());
    EXPECT_FALSE (loader.loadImage ("broken.png").isValid());
    // Entries are keyed by the 64-bit hash of the name, so the lookup uses the same hash to show
    // that a failed decode left nothing behind.
    EXPECT_FALSE (loader.getDecodedImages().find (juce::String ("broken.png").hashCode64()).isValid()) << "not cached";
    EXPECT_FALSE (loader.loadImage ({}).isValid());

    // A loader without a source still finds what another one put in the cache under the name.
    const auto cached = loader.loadImage ("ptext_1.png");
    // The first loader is still alive here, which is what keeps the shared cache filled for this
    // one.
    PackedAssetImageLoader empty (nullptr);
    EXPECT_EQ (frameNumberOf (empty.loadImage ("ptext_1.png")), 1);
    // This name is neither in the cache nor in a source, so the result is an invalid image and not
    // a crash on the null source.
    EXPECT_FALSE (empty.loadImage ("ptext_2.png").isValid());
    EXPECT_TRUE (empty.loadText ("layout.xml").isEmpty());
}

TEST (DecodedImageCache, TheLoadersThatLiveShareWhatAnyOfThemDecodedAndTheLastToGoTakesItAlong)
{
    const auto hash = juce::String ("share_1.png").hashCode64();
    {
        // The inner block sets the lifetime of both loaders: they end at its closing brace, before
        // the last loader is made.
        PackedAssetImageLoader first (makePack ("share_", { 1, 2 }));
        const auto decoded = first.loadImage ("share_1.png");
        ASSERT_EQ (frameNumberOf (decoded), 1);

        // A separate container with the same names and pictures. Decoding from it would give equal
        // pixels at another address.
        PackedAssetImageLoader second (makePack ("share_", { 1, 2 }));
        // Compares the addresses of the pixel data, which match only if both images share one
        // decoded picture.
        EXPECT_EQ (second.loadImage ("share_1.png").getPixelData(), decoded.getPixelData()) << "not decoded again";
        EXPECT_EQ (&first.getDecodedImages(), &second.getDecodedImages());

        // JUCE's own cache holds nothing of ours, so that its timer is never started for us.
        EXPECT_FALSE (juce::ImageCache::getFromHashCode (hash).isValid());
    }

    // With no source of its own, this loader could find the picture only in a cache that had
    // survived the two before it.
    PackedAssetImageLoader later (nullptr);
    EXPECT_FALSE (later.loadImage ("share_1.png").isValid()) << "gone with the last loader that lived";
    EXPECT_EQ (later.getDecodedImages().size(), 0u);
}

TEST (FileAssetImageLoader, FindsFilesInSubFoldersButNothingOutsideItsFolder)
{
    const ::test::TemporaryFolder temp;
    const auto folder = temp / "assets";
    const auto home = temp / "home";

    // The lambda returns nothing because ASSERT_TRUE leaves the enclosing function with a plain
    // return.
    auto writeFrame = [] (const juce::File& file, int number)
    {
        // The parent folders are made first, since "sub" and "home" do not exist when the first
        // files are written.
        file.getParentDirectory().createDirectory();
        const auto bytes = toPng (makeFrame (number));
        ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
    };

    writeFrame (folder.getChildFile ("sub/a.png"), 3);
    writeFrame (folder.getChildFile ("b.png"), 4);
    writeFrame (temp / "x.png", 5);
    writeFrame (home.getChildFile ("x.png"), 6);
    ASSERT_TRUE ((temp / "t.txt").replaceWithText ("outside"));
    ASSERT_TRUE ((folder.getChildFile ("sub/t.txt")).replaceWithText ("inside"));

    // "~" means the home folder to juce::File; here it is one of ours.
    const ::test::ScopedVariable homeFolder { "HOME", home.getFullPathName() };
    // Confirms that JUCE itself resolves the path to a real file. Without this, the refusal below
    // could simply mean that the file was not found.
    ASSERT_TRUE (juce::File ("~/x.png").existsAsFile());

    FileAssetImageLoader loader (folder);
    EXPECT_EQ (frameNumberOf (loader.loadImage ("sub/a.png")), 3);
    EXPECT_EQ (loader.loadText ("sub/t.txt"), "inside");

    // The first and last of these lead to the existing frame 5: from "assets/sub", two steps up
    // end beside "assets". The loader must refuse them although the file can be read.
    for (const auto* outside : { "../x.png", "~/x.png", "sub/../../x.png" })
        EXPECT_FALSE (loader.loadImage (outside).isValid()) << outside;

    EXPECT_FALSE (loader.loadImage ((temp / "x.png").getFullPathName()).isValid()) << "an absolute path";
    EXPECT_TRUE (loader.loadText ("../t.txt").isEmpty());
    EXPECT_TRUE (loader.loadText ((temp / "t.txt").getFullPathName()).isEmpty());
    EXPECT_FALSE (loader.loadImage ({}).isValid());

    // Results follow the order of the names asked for, not of the folder, and the absent one
    // leaves no gap: b is 4, then sub/a is 3.
    EXPECT_EQ (frameNumbersOf (loader.loadImageSequence ("", juce::StringArray { "b", "missing", "sub/a" }, ".png")),
               (std::vector<int> { 4, 3 }));
}

namespace
{
/** A resource table as a build would generate it, written out by hand: names are already resource names. */
std::map<std::string, std::pair<std::string, std::vector<std::uint8_t>>>& table()
{
    // Maps a resource name to its original path and its bytes. Map nodes stay where they are when
    // more entries are added, so the raw pointers handed out below remain valid.
    static std::map<std::string, std::pair<std::string, std::vector<std::uint8_t>>> resources;
    return resources;
}

// Holds pointers to the keys of the table, so no entry may be erased while a loader uses them.
std::vector<const char*> tableNames;

const char* getNamedResource (const char* name, int& size)
{
    const auto found = table().find (name);

    if (found == table().end())
    {
        // The size is written on both paths, so a caller never reads an unset value after a failed
        // lookup.
        size = 0;
        return nullptr;
    }

    size = static_cast<int> (found->second.second.size());
    return reinterpret_cast<const char*> (found->second.second.data());
}

const char* getOriginalFilename (const char* name)
{
    const auto found = table().find (name);
    return found == table().end() ? nullptr : found->second.first.c_str();
}

BinaryAssetImageLoader makeBinaryLoader()
{
    // Filled on the first call and reused afterwards. Without this check a second call would add
    // every name to tableNames again.
    if (table().empty())
    {
        for (const auto n : { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 })
            table()["bin_" + std::to_string (n) + "_png"] = { "art/bin_" + std::to_string (n) + ".png",
                                                              toPng (makeFrame (n)) };

        // The resource name differs from the file name: the hyphen is dropped, while the space and
        // the dot become underscores.
        table()["myknob_2_png"] = { "art/my-knob 2.png", toPng (makeFrame (42)) };
        const std::string text = "id,en";
        table()["tips_csv"] = { "text/tips.csv", { text.begin(), text.end() } };

        // Runs after the table is complete, so each entry is listed exactly once, in key order.
        for (const auto& entry : table())
            tableNames.push_back (entry.first.c_str());
    }

    // The loader gets a raw pointer into tableNames, which stays good because the vector grows
    // only during the first call, before this line.
    return { tableNames.data(), static_cast<int> (tableNames.size()), getNamedResource, getOriginalFilename };
}
} // namespace

TEST (BinaryAssetImageLoader, LooksUpResourceNamesAndNamesTheFramesItCouldNotLoad)
{
    auto loader = makeBinaryLoader();
    loader.getDecodedImages().releaseUnused();

    EXPECT_EQ (BinaryAssetUtilities::BinaryAssetLoader::toResourceName ("my-knob 2.png"), "myknob_2_png");
    EXPECT_EQ (frameNumberOf (loader.loadImage ("my-knob 2.png")), 42);
    EXPECT_EQ (loader.loadText ("tips.csv"), "id,en");
    EXPECT_TRUE (loader.loadText ("none.csv").isEmpty());

    {
        // Its own block limits the capture to one sequence, so messages from the longer request
        // cannot show up in the shorter one's check.
        const LogCapture log;
        EXPECT_EQ (frameNumbersOf (loader.loadImageSequence ("bin_", 12, ".png")),
                   (std::vector<int> { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11 }));
        EXPECT_EQ (log.lines, juce::StringArray { "Could not load bin_5.png" });
    }
    {
        const LogCapture log;
        // Ten names stay on the calling thread. Frame 5 is still skipped, but no message is logged
        // for it.
        EXPECT_EQ (frameNumbersOf (loader.loadImageSequence ("bin_", 10, ".png")),
                   (std::vector<int> { 0, 1, 2, 3, 4, 6, 7, 8, 9 }));
        EXPECT_TRUE (log.lines.isEmpty()) << "only the parallel path says so";
    }

    juce::StringArray visited;
    loader.forEachWithPrefix ("text/",
                              [&] (const char* resourceName, const char* data, int size, juce::String original)
                              {
                                  // The resource bytes carry no terminating zero, so the string is
                                  // built with the explicit size, five bytes for "id,en".
                                  visited.add (juce::String (resourceName) + " " + original + " "
                                               + juce::String (data, static_cast<size_t> (size)));
                              });
    // The prefix is matched against the original path and not the resource name. The pictures all
    // sit under "art/", which leaves one entry to visit.
    EXPECT_EQ (visited, juce::StringArray { "tips_csv text/tips.csv id,en" });
}
} // namespace TarvikLabs::UILoading::test
