#include "app/measure/output_clashes.h"

#include <sys/stat.h>

#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/measure/byte_names.h"
#include "app/measure/measure_report.h"

namespace tessivar::measure {
namespace {

// What stands for one file: an existing file's device and inode, else the device and
// inode of its folder with its name, else its normalised absolute path.
struct FileKey {
  enum class Kind { kFile, kEntry, kPath } kind = Kind::kPath;
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;
  auto operator<=>(const FileKey&) const = default;
};

// Who reads or writes a file: an input, the input list, or an option's output (of one
// input, or of the whole run).
struct Owner {
  enum class Kind { kInput, kList, kOutput } kind = Kind::kOutput;
  QString option;  // without the dashes, for an output
  QString input;   // the input read, or the input an output belongs to (empty: the run)
  QString path;
};

class FileKeys {
 public:
  FileKey Of(const QString& path) {
    struct stat info {};
    if (::stat(NameBytes(path).c_str(), &info) == 0) {
      return {FileKey::Kind::kFile, info.st_dev, info.st_ino, {}};
    }
    const std::filesystem::path absolute(NameBytes(AbsoluteName(path)));
    const std::optional<FolderId> folder = FolderOf(absolute.parent_path().native());
    if (!folder) return {FileKey::Kind::kPath, 0, 0, absolute.native()};
    return {FileKey::Kind::kEntry, folder->device, folder->inode, absolute.filename().native()};
  }

 private:
  struct FolderId {
    dev_t device;
    ino_t inode;
  };

  std::optional<FolderId> FolderOf(const std::string& folder) {
    // The outputs of many inputs share a few folders.
    if (const auto known = folders_.find(folder); known != folders_.end()) return known->second;
    struct stat info {};
    std::optional<FolderId> id;
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      id = FolderId{info.st_dev, info.st_ino};
    }
    folders_.emplace(folder, id);
    return id;
  }

  std::map<std::string, std::optional<FolderId>> folders_;
};

std::vector<Owner> OutputsOf(const QStringList& inputs, const MeasureOptions& options,
                             const RunFiles& files) {
  std::vector<Owner> outputs;
  const auto add = [&](const char* option, const QString& input, const QString& path) {
    outputs.push_back({Owner::Kind::kOutput, QString::fromLatin1(option), input, path});
  };
  for (const QString& input : inputs) {
    if (options.saveAnalysis && !IsAnalysisFileName(input)) {
      add("save-analysis", input, AnalysisFilePath(input));
    }
    if (options.annotateDir) {
      add("annotate", input, AnnotationPath(*options.annotateDir, input));
      add("annotate", input, GrainAnnotationPath(*options.annotateDir, input));
    }
    if (options.reportDir) add("report", input, ReportPath(*options.reportDir, input));
  }
  if (files.grainsFile) add("grains", {}, *files.grainsFile);
  if (files.reportSummary) add("report-summary", {}, *files.reportSummary);
  return outputs;
}

// Each a whole text for the catalogs, the option names and paths as data.
QString Clash(const Owner& output, const Owner& earlier) {
  const bool perInput = !output.input.isEmpty();
  switch (earlier.kind) {
    case Owner::Kind::kInput:
      return perInput ? QStringLiteral("--%1: \"%2\" would write \"%3\", which is the input \"%4\"")
                            .arg(output.option, output.input, output.path, earlier.input)
                      : QStringLiteral("--%1 would write \"%2\", which is the input \"%3\"")
                            .arg(output.option, output.path, earlier.input);
    case Owner::Kind::kList:
      return QStringLiteral("--%1 would write \"%2\", which is the list of --inputs-from")
          .arg(output.option, output.path);
    case Owner::Kind::kOutput:
      break;
  }
  if (perInput && output.option == earlier.option) {
    return QStringLiteral("--%1: \"%2\" and \"%3\" would both write \"%4\"")
        .arg(output.option, earlier.input, output.input, output.path);
  }
  return QStringLiteral("--%1 and --%2 would both write \"%3\"")
      .arg(earlier.option, output.option, output.path);
}

}  // namespace

QString OutputClash(const QStringList& inputs, const MeasureOptions& options,
                    const RunFiles& files) {
  const std::vector<Owner> outputs = OutputsOf(inputs, options, files);
  if (outputs.empty()) return {};
  FileKeys keys;
  std::map<FileKey, Owner> owners;
  for (const QString& input : inputs) {
    owners.try_emplace(keys.Of(input), Owner{Owner::Kind::kInput, {}, input, input});
  }
  if (files.inputList) {
    owners.try_emplace(keys.Of(*files.inputList),
                       Owner{Owner::Kind::kList, {}, {}, *files.inputList});
  }
  for (const Owner& output : outputs) {
    const auto [owner, added] = owners.try_emplace(keys.Of(output.path), output);
    if (!added) return Clash(output, owner->second);
  }
  return {};
}

}  // namespace tessivar::measure
