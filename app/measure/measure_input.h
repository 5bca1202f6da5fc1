// Measuring one input of the batch tool: a picture or an analysis file (".tvr" in any
// case), loaded, replayed through the window's sequence, and the optional outputs
// written (analysis file, annotated picture).
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "app/measure/grain_measure.h"
#include "app/measure/measure_sequence.h"
#include "core/chalk_count.h"
#include "core/grains/grain_analysis.h"
#include "platform/qt/picture_loader.h"
#include "report/paper.h"

namespace tessivar::measure {

struct MeasureOptions {
  Picks picks{};
  // Write the analysis file Save would write, beside each measured picture.
  bool saveAnalysis = false;
  // When set, the folder that receives NAME.png of each input's canvas at the count,
  // and NAME.grains.png of its grain analysis.
  std::optional<QString> annotateDir{};
  // When set, the folder that receives NAME.pdf, the report of each input.
  std::optional<QString> reportDir{};
  report::Paper paper = report::Paper::kA4;
  GrainMeasureOptions grains{};
};

struct InputResult {
  QString input;                          // as given
  QString picture;                        // the picture measured (absolute path), when known
  std::optional<core::ChalkCount> count;  // set on success
  std::string resultLine;                 // GBK, set on success
  QString error;                          // the reason, on failure
  std::optional<GrainReport> grains;      // set on success
};

// True when `input` names an analysis file: it ends in ".tvr", in any case.
bool IsAnalysisFileName(const QString& input);

// The annotation file of `input` inside `dir`: the input's file name plus ".png", each
// byte of it that is not UTF-8 written as %HH.
QString AnnotationPath(const QString& dir, const QString& input);

// The grain annotation of `input` inside `dir`: as AnnotationPath, ending ".grains.png".
QString GrainAnnotationPath(const QString& dir, const QString& input);

// The analysis file --save-analysis writes for the picture `picture`, beside it: the
// name Save gives it (`a.bmp` gives `a.tvr`).
QString AnalysisFilePath(const QString& picture);

// Measures one input; never throws, every failure is a reason in the result. With
// `spare`, the picture is decoded into that buffer when it is large enough, and the
// canvas's buffer is left there afterwards for the next input. With `memoryGate`, the
// picture's memory is asked of it first. `spareLabels` lends the grain analysis its
// label buffer, as `spare` does the canvas. With `bands`, the loading, the passes and
// the count share their rows out on the threads it lends; the result is the same.
InputResult MeasureInput(const QString& input, const MeasureOptions& options,
                         std::vector<core::ColorWord>* spare = nullptr,
                         platform::qt::MemoryGate* memoryGate = nullptr,
                         std::vector<std::uint32_t>* spareLabels = nullptr,
                         core::BandRunner* bands = nullptr);

}  // namespace tessivar::measure
