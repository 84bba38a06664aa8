#pragma once
// The adventurers' name table: a header line, then one row per line with the
// first, middle and last name part separated by commas. Lines are taken as
// they are, so a file saved with carriage returns keeps them in the last part.
#include <string>
#include <string_view>
#include <vector>

namespace tk {

struct AdventurerNameParts {
  std::string firstName;
  std::string middleName;
  std::string lastName;
  bool operator==(const AdventurerNameParts&) const = default;
};

// Rows with fewer than three parts, and empty rows, are outside the table's
// shape; they are skipped with a warning rather than crashing a run.
std::vector<AdventurerNameParts> parseEnemyNames(std::string_view text);

}  // namespace tk
