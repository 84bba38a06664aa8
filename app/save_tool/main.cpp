// tallowick-save: reads, writes and checks the game's six save files.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/save_tool/record_json.h"
#include "platform/file_bytes.h"
#include "player/save/nrbf/reader.h"
#include "player/save/record_mapping.h"
#include "player/save/save_kinds.h"

namespace {

using tk::save::SaveKind;

constexpr const char* kProgram = "tallowick-save";

constexpr const char* kHelp = R"(usage: tallowick-save COMMAND ...

  dump FILE                 print a save file as JSON (its kind is told by its root record)
  build KIND JSON OUT       write a save file of KIND from a JSON file ("-" reads standard input)
                            KIND: player, meta, upgrade, board, minion or spells
        [--library NAME]    the library name recorded in the file
  check FILE                say whether the game can read FILE; exits 1 with the reason if not
  --help                    show this help and exit
  --version                 show the version and exit

The JSON shapes are described in docs/saves.md. Exit status: 0 success, 1 a file
that cannot be read or built, 2 a mistake on the command line.
)";

// Hands back status 2 from refuse, so callers return its result directly.
int usage(const std::string& why) { return tk::cli::refuse(kProgram, why); }

// A save file, or a JSON file to build one from: neither may be larger than
// what the game reads ("-" is standard input).
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
  // The reason for a failure is printed here, so callers that get nothing just return 1.
  std::string error;
  auto bytes = tw::readFileBytes(path == "-" ? "/dev/stdin" : path, tk::save::kLargestSaveFile, tw::FileKinds::anyStream, &error);
  if (!bytes) std::cerr << "tallowick-save: " << error << "\n";
  return bytes;
}

int dump(const std::string& path) {
  const auto bytes = readBytes(path);
  if (!bytes) return 1;
  try {
    // dumpFile reports the kind through this argument; the dump itself has no use for it.
    SaveKind kind{};
    const auto json = tk::savetool::dumpFile(*bytes, kind);
    // Texts that are not UTF-8 come out with U+FFFD rather than stopping the dump.
    std::cout << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << path << ": " << e.what() << "\n";
    return 1;
  }
}

int check(const std::string& path) {
  const auto bytes = readBytes(path);
  if (!bytes) return 1;
  try {
    SaveKind kind{};
    // This comes first for two reasons: it throws on a file that cannot be decoded, and it finds
    // the kind that doubtsAbout has to be given.
    const auto json = tk::savetool::dumpFile(*bytes, kind);
    const auto doubts = tk::savetool::doubtsAbout(*bytes, kind);
    // Every doubt is printed before the status is decided, so one run shows them all.
    for (const std::string& d : doubts) std::cerr << path << ": " << d << "\n";
    if (!doubts.empty()) return 1;
    const auto& info = tk::save::saveFileInfo(kind);
    std::cout << path << ": a valid " << info.name << " file (" << info.literal.substr(1);
    // Null entries are counted too, since they are elements of the JSON array.
    if (info.isList) std::cout << ", " << json.size() << (json.size() == 1 ? " record" : " records");
    std::cout << ")\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << path << ": " << e.what() << "\n";
    return 1;
  }
}

// Options may stand before, between or after the three words, and the last --library wins. The
// output file is opened after the bytes are complete, so bad JSON or a refused record leaves an
// existing OUT untouched.
int build(const std::vector<std::string>& args) {
  std::string library(tk::save::kDefaultLibrary);
  std::vector<std::string> plain;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--library") {
      if (i + 1 == args.size()) return usage("--library needs a name");
      // The next word is the name whatever it looks like, even one that starts with a dash.
      library = args[++i];
    } else if (tk::cli::looksLikeOption(args[i])) {
      return usage(tk::cli::notUnderstood(args[i]));
    } else {
      plain.push_back(args[i]);
    }
  }
  if (plain.size() != 3) return usage("build needs KIND JSON OUT");
  // The kind is settled before the JSON is read, so a misspelt kind is a usage mistake with status
  // 2 rather than a file error with status 1.
  const auto kind = tk::save::saveKindNamed(plain[0]);
  if (!kind) return usage("unknown kind " + plain[0] + " (player, meta, upgrade, board, minion or spells)");
  const auto text = readBytes(plain[1]);
  if (!text) return 1;
  nlohmann::ordered_json json;
  // Parsing has its own handler so that a syntax error is told apart from well-formed JSON that
  // does not fit the record, which the next handler reports.
  try {
    json = nlohmann::ordered_json::parse(text->begin(), text->end());
  } catch (const nlohmann::ordered_json::exception& e) {
    std::cerr << plain[1] << ": not JSON: " << e.what() << "\n";
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  try {
    // Checks the JSON against the record type of the kind and encodes it in memory; a failure
    // shows up here, with nothing written yet.
    bytes = tk::savetool::buildFile(*kind, json, library);
  } catch (const std::exception& e) {
    std::cerr << plain[1] << ": " << e.what() << "\n";
    return 1;
  }
  std::ofstream out(plain[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test makes a failure of the final flush count as a failed write. A file
  // that could not be opened is caught by the same test.
  out.close();
  // The comma operator prints the message and then yields 1 as the status.
  if (!out) return std::cerr << plain[2] << ": cannot write\n", 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage("no command given");
  const std::string& command = args[0];
  // Help is recognised as the first word alone; "dump --help" is refused as an unknown option.
  if (command == "--help" || command == "-h" || command == "help") return std::cout << kHelp, 0;
  if (command == "--version") return std::cout << kProgram << " " << TALLOWICK_VERSION << "\n", 0;
  if (command == "dump" || command == "check") {
    // A word that looks like an option where the file belongs is a mistake, not a file name.
    for (const std::string& arg : args)
      if (tk::cli::looksLikeOption(arg)) return usage(tk::cli::notUnderstood(arg));
    // The count includes the command itself, so 2 means exactly one FILE.
    if (args.size() != 2) return usage(command + " needs one FILE");
    return command == "dump" ? dump(args[1]) : check(args[1]);
  }
  // Drops the command word, so build sees just its own arguments.
  if (command == "build") return build({args.begin() + 1, args.end()});
  // Tells a mistyped option from a mistyped command, so the message fits the mistake.
  if (tk::cli::looksLikeOption(command)) return usage(tk::cli::notUnderstood(command));
  return usage("unknown command '" + command + "' (dump, build or check)");
}
