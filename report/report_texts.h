// The report's own texts, UTF-8. Labels are Chinese, as in the window, and shown in the
// interface language; the figure names are those of rice standards (垩白粒率, 垩白大小,
// 垩白度).
#pragma once

#include <QString>
#include <string_view>

#include "interface_text/shown_text.h"

namespace tessivar::report::texts {

// A text of the report in the interface language.
inline QString Q(std::string_view utf8) {
  // The size is passed along because a string_view need not end in a zero byte. Only the text
  // reaches Shown, not the constant's name, so two constants with equal text cannot be shown
  // differently.
  return interface_text::Shown(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// These are compile-time views of raw UTF-8, so they must go through Q before they are drawn;
// building a QString from them directly would bypass the interface language.
inline constexpr std::string_view kTitle = "垩白度测定报告";
inline constexpr std::string_view kMadeAt = "报告时间";
inline constexpr std::string_view kPicture = "图片";
inline constexpr std::string_view kPictureSize = "尺寸";
inline constexpr std::string_view kPixels = "像素";
inline constexpr std::string_view kAnalysisFile = "分析文件";
inline constexpr std::string_view kNone = "无";
inline constexpr std::string_view kSettings = "设置";
inline constexpr std::string_view kBackgroundColour = "背景颜色";
inline constexpr std::string_view kChalkColour = "垩白颜色";
inline constexpr std::string_view kThresholds = "阈值";
inline constexpr std::string_view kResult = "统计结果";
inline constexpr std::string_view kNoCount =
    "未统计：显示的图片尚未按当前设置进行统计（开始统计），本报告不含结果和数据。";
inline constexpr std::string_view kCountFailed = "未统计：统计未能完成，本报告不含结果和数据。";
inline constexpr std::string_view kSampleFigures = "逐粒分析";
inline constexpr std::string_view kNoGrainAnalysis = "本次统计没有逐粒分析。";
// From here to kMeanRatio the texts also head nine columns of the summary table, in this order.
// Those columns are narrow, so a longer wording has to fit there as well.
inline constexpr std::string_view kGrains = "米粒数";
inline constexpr std::string_view kChalkyGrains = "垩白粒数";
inline constexpr std::string_view kChalkyGrainRate = "垩白粒率";
inline constexpr std::string_view kChalkSize = "垩白大小";
inline constexpr std::string_view kChalkinessDegree = "垩白度";
inline constexpr std::string_view kAreaChalkiness = "面积垩白度";
inline constexpr std::string_view kMeanLength = "平均粒长";
inline constexpr std::string_view kMeanWidth = "平均粒宽";
inline constexpr std::string_view kMeanRatio = "平均长宽比";
inline constexpr std::string_view kLeftOut = "未计入的对象";
inline constexpr std::string_view kEdgeObjects = "边缘";
inline constexpr std::string_view kSpecks = "碎屑";
inline constexpr std::string_view kClusters = "粘连";
inline constexpr std::string_view kAbout = "约";
inline constexpr std::string_view kGrainUnit = "粒";
inline constexpr std::string_view kChalkShareHistogram = "垩白比例分布（每粒，%）";
inline constexpr std::string_view kLengthHistogram = "粒长分布";
inline constexpr std::string_view kGrainCountAxis = "粒数";
inline constexpr std::string_view kGrainTable = "逐粒数据";
inline constexpr std::string_view kNumber = "编号";
inline constexpr std::string_view kStatus = "状态";
inline constexpr std::string_view kArea = "面积";
inline constexpr std::string_view kChalkArea = "垩白面积";
inline constexpr std::string_view kChalkShare = "垩白比例 %";
inline constexpr std::string_view kChalky = "垩白粒";
inline constexpr std::string_view kLength = "粒长";
inline constexpr std::string_view kWidth = "粒宽";
inline constexpr std::string_view kYes = "是";
inline constexpr std::string_view kNo = "否";
inline constexpr std::string_view kStatusGrain = "米粒";
// This text and the two after it equal kEdgeObjects, kSpecks and kClusters. A new wording for an
// object's status has to be made in both places if the names are to stay the same.
inline constexpr std::string_view kStatusEdge = "边缘";
inline constexpr std::string_view kStatusSpeck = "碎屑";
inline constexpr std::string_view kStatusCluster = "粘连";
// %1 is the page and %2 the number of pages. DrawFooter fills them with two arg calls, which go by
// the marker's number and not its position, so a text may put them in the other order but must
// keep both.
inline constexpr std::string_view kPageOf = "第 %1 页，共 %2 页";
// Used twice by the summary: after the program name at the top of its pages, and as the title of
// the PDF document.
inline constexpr std::string_view kSummaryTitle = "垩白度测定汇总";
inline constexpr std::string_view kInput = "输入";
inline constexpr std::string_view kGrainPixels = "米粒像素";
inline constexpr std::string_view kChalkPixels = "垩白像素";
// Heads the summary column filled from the row's ready-made `chalkDegree` text, while
// kChalkinessDegree heads the one computed from the sample figures. Both stand in the same table,
// so the two wordings must stay distinct.
inline constexpr std::string_view kChalkDegreeLine = "结果垩白度";
inline constexpr std::string_view kError = "错误";
inline constexpr std::string_view kInputs = "输入数";

}  // namespace tessivar::report::texts
