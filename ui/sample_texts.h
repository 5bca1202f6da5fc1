// The texts of the sample details: the main window's button, the box that asks for them
// and the message of a damaged file of details, as GBK bytes. Each constant carries its
// text in a comment.
#pragma once

#include <string_view>

namespace tessivar::ui::texts {

// "样品..."
inline constexpr std::string_view kButtonSampleDetails = "\xD1\xF9\xC6\xB7...";
// "样品信息"
inline constexpr std::string_view kSampleDetailsCaption = "\xD1\xF9\xC6\xB7\xD0\xC5\xCF\xA2";
// "样品编号："
inline constexpr std::string_view kLabelSampleId = "\xD1\xF9\xC6\xB7\xB1\xE0\xBA\xC5\xA3\xBA";
// "品种："
inline constexpr std::string_view kLabelVariety = "\xC6\xB7\xD6\xD6\xA3\xBA";
// "批次："
inline constexpr std::string_view kLabelLot = "\xC5\xFA\xB4\xCE\xA3\xBA";
// "检验员："
inline constexpr std::string_view kLabelOperator = "\xBC\xEC\xD1\xE9\xD4\xB1\xA3\xBA";
// "备注："
inline constexpr std::string_view kLabelNotes = "\xB1\xB8\xD7\xA2\xA3\xBA";
// "取消"
inline constexpr std::string_view kButtonCancel = "\xC8\xA1\xCF\xFB";
// " 错误！不能读取样品信息：" (followed by the file's path)
inline constexpr std::string_view kMsgCannotReadSampleDetails =
    " \xB4\xED\xCE\xF3\xA3\xA1\xB2\xBB\xC4\xDC\xB6\xC1\xC8\xA1\xD1\xF9\xC6\xB7\xD0\xC5\xCF\xA2\xA3"
    "\xBA";

}  // namespace tessivar::ui::texts
