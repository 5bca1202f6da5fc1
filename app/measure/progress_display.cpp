#include "app/measure/progress_display.h"

#include <unistd.h>

#include "app/measure/byte_names.h"

namespace tessivar::measure {

ProgressDisplay::ProgressDisplay(std::FILE* stream, std::size_t inputs)
    : stream_(stream), enabled_(inputs > 1 && isatty(fileno(stream)) == 1) {}

ProgressDisplay::~ProgressDisplay() {
  // Clears the line, so the terminal is left as the tool found it.
  if (enabled_) std::fputs("\r\x1b[K", stream_);
}

void ProgressDisplay::Update(std::size_t done, std::size_t total, const QString& name) {
  if (!enabled_) return;
  std::fprintf(stream_, "\r\x1b[K[%zu/%zu] %s", done, total, TerminalText(name).c_str());
  std::fflush(stream_);
}

}  // namespace tessivar::measure
