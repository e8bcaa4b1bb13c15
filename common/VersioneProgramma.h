#pragma once
// The program's version. The major number names the season sub-folders and is the version a
// new league file starts with.

namespace qvr {

inline constexpr int kVersioneMaggiore = 8;
inline constexpr int kVersioneMinore = 5;
inline constexpr int kVersioneRevisione = 0;

} // namespace qvr
