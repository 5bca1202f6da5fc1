#include "file/extension_rules.h"

namespace tessivar::file {
namespace {

// `path` without "." + `extension` at its end; unchanged when the extension is empty or
// the path does not end so.
std::string_view WithoutExtension(std::string_view path, std::string_view extension) {
  if (extension.empty() || path.size() <= extension.size() || !path.ends_with(extension) ||
      path[path.size() - extension.size() - 1] != '.') {
    return path;
  }
  return path.substr(0, path.size() - extension.size() - 1);
}

std::string WithAnalysisExtension(std::string_view path, std::string_view extension) {
  std::string result(WithoutExtension(path, extension));
  result += '.';
  result += kAnalysisExtension;
  return result;
}

}  // namespace

std::string FileExtension(std::string_view path) {
  // Only '/' separates folders here: a backslash can be the second byte of a GBK or
  // GB18030 character, while '/' and '.' never are.
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    return {};
  }
  return std::string(name.substr(dot + 1));
}

std::string SavePathFor(std::string_view chosenPath, std::string_view extension) {
  return WithAnalysisExtension(chosenPath, extension);
}

OpenPathResult OpenPathFor(std::string_view chosenPath, std::string_view extension) {
  if (!extension.empty() && extension != kAnalysisExtension) {
    return OpenPathError::kWrongExtension;
  }
  return WithAnalysisExtension(chosenPath, extension);
}

}  // namespace tessivar::file
