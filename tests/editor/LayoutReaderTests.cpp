#include "editor/LayoutReader.h"

#include <gtest/gtest.h>

TEST (LayoutReader, ReadsALayoutAsJuceDoes)
{
    const juce::String layout ("<?xml version=\"1.0\"?>\n<LAYOUT width=\"20\" height=\"10\">\n"
                               "  <KNOBS name=\"A &amp; B\" x=\"1\" numberOfFrames=\"3\"/><VU name=\"C\"/>\n</LAYOUT>");

    const auto read = orv::readLayout (layout);
    ASSERT_NE (read, nullptr);
    EXPECT_TRUE (read->isEquivalentTo (juce::parseXML (layout).get(), false));
}

// The first made JUCE's parser fail an assertion. Another damaged layout, lost since, kept it busy for good.
TEST (LayoutReader, ADamagedLayoutGivesNone)
{
    for (const auto* damaged : { "<LAYOUT width=\"9\" height=\"9\"><IMAGE na`me=\"x\"/></LAYOUT>",
                                 "<LAYOUT width=\"9\" height=\"9\"><IMAGE name=\"x\"", "" })
        EXPECT_EQ (orv::readLayout (damaged), nullptr) << damaged;
}
