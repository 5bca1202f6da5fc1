// The workbook's own texts, UTF-8, shown in the interface language: the labels of its
// settings sheet, the method in short, and what every column of its tables means.
#pragma once

#include <string_view>

namespace tessivar::workbook::texts {

inline constexpr std::string_view kProgram = "程序";
inline constexpr std::string_view kMadeAt = "制表时间";
inline constexpr std::string_view kSettings = "设置";
inline constexpr std::string_view kBackgroundColour = "背景颜色";
inline constexpr std::string_view kChalkColour = "垩白颜色";
inline constexpr std::string_view kChalkThresholds = "垩白阈值";
inline constexpr std::string_view kTolerance = "容差";
// Stands in the colour's place when RunSettings holds none.
inline constexpr std::string_view kNotPicked = "未选取：打开图片时的设置";
inline constexpr std::string_view kAnalysisFiles = "分析文件";
// The value beside kAnalysisFiles: each such file was measured with the colours it stores.
inline constexpr std::string_view kOwnColours = "按各自保存的背景颜色和垩白颜色测定";
inline constexpr std::string_view kSpeckFactor = "碎屑系数";
inline constexpr std::string_view kClusterFactor = "粘连系数";
inline constexpr std::string_view kMinGrainArea = "最小米粒面积（像素）";
// The label promises percent, so AddSettings multiplies the fraction by 100.
inline constexpr std::string_view kChalkyShare = "垩白粒的垩白比例下限（%）";
inline constexpr std::string_view kResolution = "分辨率（dpi）";
// Shown when no resolution was given; it also says that a picture recording none leaves it
// unknown.
inline constexpr std::string_view kPictureOwn = "图片文件自带（未记录时为未知）";
inline constexpr std::string_view kMethod = "方法";
// One differing component makes a grain pixel, but a chalk pixel needs every component at its
// threshold or above. With background 10,10,10 and tolerance 20, 10,10,31 is a grain pixel and
// 10,10,30 is not.
inline constexpr std::string_view kMethodGrain =
    "米粒像素：某一分量与背景颜色相差超过容差的像素；垩白像素：每一分量都不低于垩白阈值的像素。";
// By this text, a reference area of 200 with factors 0.5 and 1.5 makes an object of 90 pixels a
// speck and one of 310 a cluster. The 30 is written into the text; the factors' values stand in
// the settings rows.
inline constexpr std::string_view kMethodObjects =
    "对象：米粒像素的 8 连通区域。触及图片边框的是边缘对象；参考面积是其余不少于 30 "
    "像素的对象面积的中位数；小于参考面积 × 碎屑系数的是碎屑，大于参考面积 × 粘连系数的是粘连；"
    "三者都不计入样品的数字，其余为米粒。";
// The added pixel counts both ends: pixels 3 to 12 along the axis span 9 and give a length of 10.
inline constexpr std::string_view kMethodChalky =
    "垩白比例达到下限的米粒是垩白粒。粒长、粒宽是对象像素沿其主轴和垂直于主轴的跨度（加一像素）。";
inline constexpr std::string_view kColumns = "各列的含义";
inline constexpr std::string_view kColumn = "列";
inline constexpr std::string_view kSheet = "工作表";
inline constexpr std::string_view kMeaning = "含义";

// The sample table's columns.
inline constexpr std::string_view kInput = "命令行给出的输入：图片或分析文件";
inline constexpr std::string_view kPicture = "所测图片的绝对路径";
inline constexpr std::string_view kGrainPixels = "米粒像素数（结果行的米粒共）";
inline constexpr std::string_view kChalkPixels = "垩白像素数（结果行的垩白共）";
// A plain ratio of pixel counts, 80 chalk pixels in 1000 grain pixels giving 8; kChalkinessDegree
// describes another figure.
inline constexpr std::string_view kChalkDegree = "结果行的垩白度（%）：垩白像素 / 米粒像素 × 100";
inline constexpr std::string_view kError = "输入未能测定、或其输出未能写入的原因";
inline constexpr std::string_view kGrains = "米粒数：不含边缘对象、碎屑和粘连";
inline constexpr std::string_view kChalkyGrains = "垩白粒数";
inline constexpr std::string_view kChalkyGrainRate = "垩白粒率（%）：垩白粒数 / 米粒数 × 100";
// The mean is over the chalky grains alone, not over all grains.
inline constexpr std::string_view kChalkSize = "垩白大小（%）：垩白粒的平均垩白比例";
// Built from the two figures before it: a rate of 20 and a size of 30 give 6.
inline constexpr std::string_view kChalkinessDegree = "垩白度（%）：垩白粒率 × 垩白大小 / 100";
inline constexpr std::string_view kAreaChalkiness =
    "面积垩白度（%）：米粒的垩白面积 / 米粒的面积 × 100";
inline constexpr std::string_view kMeanLength = "平均粒长（像素）";
inline constexpr std::string_view kMeanWidth = "平均粒宽（像素）";
// The mean of the ratios, not the ratio of the means: grains of 6 by 2 and 4 by 4 give (3 + 1) / 2
// = 2, whereas the means would give 5 / 3.
inline constexpr std::string_view kMeanRatio = "平均长宽比：各粒长宽比的平均";
inline constexpr std::string_view kMeanLengthMm = "平均粒长（毫米），分辨率已知时";
inline constexpr std::string_view kMeanWidthMm = "平均粒宽（毫米），分辨率已知时";
inline constexpr std::string_view kDpi = "毫米数所依据的分辨率（dpi）";
inline constexpr std::string_view kEdgeObjects = "未计入的边缘对象数";
inline constexpr std::string_view kSpecks = "未计入的碎屑数";
inline constexpr std::string_view kClusters = "未计入的粘连数";
inline constexpr std::string_view kClusterGrains = "粘连的估计粒数之和";
inline constexpr std::string_view kReferenceArea = "参考面积（像素）";
inline constexpr std::string_view kSplitGrains = "由粘连对象分开得到的米粒数";
inline constexpr std::string_view kSampleId = "样品编号";
inline constexpr std::string_view kVariety = "品种";
inline constexpr std::string_view kLot = "批次";
inline constexpr std::string_view kOperator = "检验员";
inline constexpr std::string_view kNotes = "备注";

// The grain table's columns.
inline constexpr std::string_view kObjectInput = "对象所属的输入";
inline constexpr std::string_view kObject = "对象编号：按首个像素自上而下、自左而右";
// Quotes the status words as the table's cells hold them, each followed by its meaning.
inline constexpr std::string_view kStatus = "状态：grain 米粒，edge 边缘，speck 碎屑，cluster 粘连";
inline constexpr std::string_view kX = "首个像素的 x 坐标";
inline constexpr std::string_view kY = "首个像素的 y 坐标";
inline constexpr std::string_view kArea = "面积（像素）";
inline constexpr std::string_view kChalkArea = "垩白面积（像素）";
inline constexpr std::string_view kChalkShare = "垩白比例（%）：垩白面积 / 面积 × 100";
// Blank and 0 differ: 0 is a counted grain that is not chalky, blank an object left out of the
// count.
inline constexpr std::string_view kChalky = "1 为垩白粒，0 为无垩白粒；未计入的对象为空";
inline constexpr std::string_view kLength = "粒长（像素）";
inline constexpr std::string_view kWidth = "粒宽（像素）";
inline constexpr std::string_view kLengthMm = "粒长（毫米），分辨率已知时";
inline constexpr std::string_view kWidthMm = "粒宽（毫米），分辨率已知时";
inline constexpr std::string_view kGroup = "分开的粘连对象的编号，其各部分相同；未分开的对象为空";

}  // namespace tessivar::workbook::texts
