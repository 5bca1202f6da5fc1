// What a measurement report holds: everything the window shows (or the batch tool
// measured) about one picture, gathered by the caller, so the layout decides nothing
// about where the figures came from.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "core/grains/grain_analysis.h"
#include "file/sample_details.h"

namespace tessivar::report {

struct ReportContent {
  QString programName;                // "Tessivar"
  QString programVersion;             // "1.0.0"
  QDateTime madeAt;                   // when the report was made, local time
  QString pictureName;                // the picture's file name (or path) as the operator knows it
  QSize pictureSize;                  // pixels
  std::optional<double> dotsPerInch;  // the picture's resolution, when known
  QString analysisFile;               // the analysis file opened or saved; empty when none
  file::SampleDetails details;        // the sample's details; the header shows those given
  QColor background;                  // the background setting's colour
  QColor chalk;                       // the chalk setting's colour
  // The chalk thresholds as red, green and blue, when the count compared with others
  // than the colour's own components (Open picture sets 159 under a white colour).
  std::optional<QColor> chalkThresholds;
  QImage picture;  // the picture with its outlines as shown
  // With a grain analysis, the picture as loaded with each object's outline in the
  // colour of its status (annotation::OutlinedPicture): printed in place of `picture`,
  // numbered as the grain table.
  QImage outlined;
  // Whether a count was made for what is shown; without one the report says so and
  // prints neither the result line nor any figure.
  bool counted = false;
  QString resultLine;  // exactly as shown, when counted
  // Why there is no count (a failed batch input, say); empty for the plain case.
  QString noCountReason;
  // The grain-by-grain analysis of the counted picture, when one was made; not owned,
  // and must outlive the rendering.
  const core::GrainAnalysis* grains = nullptr;
  // The chalk share from which a grain is chalky (0-1), marked on its histogram.
  double chalkyShare = core::GrainOptions{}.chalkyShare;
};

}  // namespace tessivar::report
