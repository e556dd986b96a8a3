#pragma once
// The recorded solution of one level: its strokes in the order they were finished, kept as the
// text resource "Help/help<number>" in XML (UTF-8 with a byte-order mark):
//   <LinesContainer xmlns:xsi=... xmlns:xsd=...><lines><LineRecord><line>
//     <Vector3><x>1.5</x><y>-2</y><z>0</z></Vector3> ...
// A file without `lines` holds no strokes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/LevelsWorlds.h"
#include "game/hints/LineRecord.h"

namespace lh {

class Resources;

class LinesContainer {
public:
    // The first and last numbers of the two runs `ConvertAll` converts.
    static constexpr int ConvertFirst = 3, ConvertLast = 60, ConvertUnderwaterFirst = 1001,
                         ConvertUnderwaterLast = 1034;

    std::vector<LineRecord> lines;
    // The resource folder Read looks in; not part of the file.
    std::string helpPath = "Help/";

    // The hint number of a level: the level number, plus 1000 in underwater and 2000 in space.
    static int HintNumber(LevelsWorlds world, int level);
    // "help12" for 12.
    static std::string FileName(int number);

    // Replaces `lines` with the strokes of the resource helpPath + "help" + number; false (logged,
    // `lines` left empty) when it is missing or does not parse.
    bool Read(Resources& resources, int number);
    // Writes the whole container to <folder>/help<number>; false (logged) when the file cannot
    // be written whole.
    bool Save(const std::filesystem::path& folder, int number) const;
    // Re-encodes one legacy hint: reads the resource "Help/help<number>" as Windows-1252 and
    // writes it as UTF-8 to <outFolder>/help<number>.txt. False (logged) on a missing or
    // unparsable resource or a failed write.
    bool Convert(Resources& resources, int number, const std::filesystem::path& outFolder);
    // Convert for 3..60, then 1001..1034, stopping at the first failure (files before it stay).
    bool ConvertAll(Resources& resources, const std::filesystem::path& outFolder);

    // The file's text, and reading it (`lines` replaced, or left empty with the reason on failure).
    std::string ToXml() const;
    bool FromXml(std::string_view bytes, std::string* error = nullptr);
    // The same, with the bytes taken in an encoding whatever the declaration names.
    bool FromXmlAs(std::string_view bytes, std::string_view encoding, std::string* error = nullptr);
};

}  // namespace lh
