#pragma once
// The packed board: 16 cells of 4 bits (the exponent: 1 is a 2, 15 stands for
// 32768 and up), one row per 16 bits, and a move as four lookups in 16-bit row
// tables. The board bench measures against it as the most a 4 by 4 move can
// cost, and the board's tests play random moves on it beside the real board.
// Blockers are outside what it can hold.
#include <array>
#include <cstdint>

namespace packed {

struct RowTables {
  std::array<std::uint16_t, 65536> left{}, right{};
  RowTables() {
    for (std::uint32_t row = 0; row < 65536; ++row) {
      std::array<int, 4> c{int(row & 15), int((row >> 4) & 15), int((row >> 8) & 15), int((row >> 12) & 15)};
      // Slide toward cell 0, merging each pair once.
      std::array<int, 4> out{};
      int k = 0, last = 0;
      for (int v : c) {
        if (!v) continue;
        if (last && last == v) {
          out[static_cast<std::size_t>(k - 1)] = v + 1 > 15 ? 15 : v + 1;
          last = 0;
        } else {
          out[static_cast<std::size_t>(k++)] = v;
          last = v;
        }
      }
      const auto pack = [](const std::array<int, 4>& a) {
        return static_cast<std::uint16_t>(a[0] | a[1] << 4 | a[2] << 8 | a[3] << 12);
      };
      left[row] = pack(out);
    }
    // Right is left on the mirrored row, mirrored back.
    const auto mirror = [](std::uint32_t r) {
      return static_cast<std::uint16_t>((r >> 12 & 15) | (r >> 8 & 15) << 4 | (r >> 4 & 15) << 8 | (r & 15) << 12);
    };
    for (std::uint32_t row = 0; row < 65536; ++row) right[row] = mirror(left[mirror(row)]);
  }
};

inline const RowTables& tables() {
  static const RowTables t;
  return t;
}

inline std::uint64_t transpose(std::uint64_t x) {
  const std::uint64_t a1 = x & 0xF0F00F0FF0F00F0Full;
  const std::uint64_t a2 = x & 0x0000F0F00000F0F0ull;
  const std::uint64_t a3 = x & 0x0F0F00000F0F0000ull;
  const std::uint64_t a = a1 | (a2 << 12) | (a3 >> 12);
  const std::uint64_t b1 = a & 0xFF00FF0000FF00FFull;
  const std::uint64_t b2 = a & 0x00FF00FF00000000ull;
  const std::uint64_t b3 = a & 0x00000000FF00FF00ull;
  return b1 | (b2 >> 24) | (b3 << 24);
}

inline std::uint64_t moveRows(std::uint64_t b, const std::array<std::uint16_t, 65536>& t) {
  return std::uint64_t{t[b & 0xFFFF]} | std::uint64_t{t[(b >> 16) & 0xFFFF]} << 16 |
         std::uint64_t{t[(b >> 32) & 0xFFFF]} << 32 | std::uint64_t{t[(b >> 48) & 0xFFFF]} << 48;
}

inline std::uint64_t move(std::uint64_t b, int dir, const RowTables& t) {
  switch (dir) {
    case 0: return moveRows(b, t.left);
    case 1: return moveRows(b, t.right);
    case 2: return transpose(moveRows(transpose(b), t.left));
    default: return transpose(moveRows(transpose(b), t.right));
  }
}

}  // namespace packed
