/*
 * Checks that ByteWriter and ByteReader share one byte layout and that damaged lengths are
 * refused.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "base/byte_writer.h"
#include "base/errors.h"
#include "base/strings.h"

namespace tessaly::base {
namespace {

TEST(Bytes, AreLittleEndianBothWays) {
  ByteWriter writer;
  writer.Write<std::int16_t>(-2);
  writer.WriteVarUInt(300);
  writer.WritePrefixedText("a");
  // 300 goes out seven bits at a time, lowest first: 0x2c with the high bit set for "more follows"
  // is ac, then 02.
  EXPECT_EQ(ToHex(writer.Data()), "feffac020161");

  ByteReader reader(writer.Data());
  EXPECT_EQ(reader.Read<std::int16_t>(), -2);
  EXPECT_EQ(reader.ReadVarUInt(), 300u);
  EXPECT_EQ(reader.ReadPrefixedText(), "a");
  EXPECT_THROW(reader.Read<bool>(), FormatError);
}

TEST(Bytes, HostileLengthsAreRefused) {
  // Five bytes promised and one there; a number cut short; a length of 2^64 - 1; a number longer
  // than 64 bits.
  for (const char* hex : {"05aa", "80", "ffffffffffffffffff01", "ffffffffffffffffffff01"}) {
    const Bytes bytes = *FromHex(hex);
    EXPECT_THROW(ByteReader(bytes).ReadPrefixedText(), FormatError) << hex;
  }
}

}  // namespace
}  // namespace tessaly::base
