/*
 * Holds the cipher to the output of the openssl program in both directions, and checks that
 * unusable text and unsuitable keys are refused.
 */
#include "core/Cipher.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

const Cipher cipher("0123456789abcdefghijklmnopqrstuv");

// From: openssl enc -aes-256-cbc -K <the key in hex> -iv <32 zeros> -a -A
TEST(Cipher, AgreesWithTheOpensslProgram)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "zKGJcn0+JLNUCgiokKlCUw=="},
        {"sixteen bytes ok", "bB4ZHC/zoxECkqxLjdfeEpB2jtMhU5gEcJNjYRfuR2s="},
        {R"({"ret":1,"userName":"낚시왕"})", "31FAOarHQaBACI7E0lP5Ff3a7TcXDIM112fIX0J1EGvcbcxb6p2pdyFQ8tZUdSTV"},
    };
    for (const auto& [plain, sealed] : cases) {
        EXPECT_EQ(cipher.AESEncrypt256(plain), sealed);
        // The added line break shows that one at the end of the sealed text does no harm.
        EXPECT_EQ(cipher.Decrypt256(sealed + "\n"), plain);
    }
}

TEST(Cipher, WhatDoesNotDecipherGivesNothing)
{
    const std::string otherKeys = Cipher(std::string(32, 'k')).AESEncrypt256("{}");
    // In turn: nothing at all, characters outside Base64, 15 bytes where whole blocks of 16 are
    // needed, and text sealed with another key. Each must give no value rather than garbage.
    for (const std::string& text : {std::string(), std::string("<html>"), ToBase64("only fifteen by"), otherKeys})
        EXPECT_FALSE(cipher.Decrypt256(text)) << text;
    for (const char* text : {"QQ", "Q===", "QQ==QQ==", "Q!==", "QUJD----"}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Cipher, AKeyIs32AsciiCharacters)
{
    EXPECT_THROW(Cipher("short"), std::invalid_argument);
    // The é takes two bytes in UTF-8, so the length is the right 32 and it is the character itself
    // that is refused.
    EXPECT_THROW(Cipher(std::string(30, 'k') + "é"), std::invalid_argument);
    EXPECT_NO_THROW(Cipher{Cipher::RandomKey()});
    EXPECT_NE(Cipher::RandomKey(), Cipher::RandomKey());
}

} // namespace
} // namespace tw
