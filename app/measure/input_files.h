// The files the batch tool reads, found by the bytes of their names (app/measure/
// byte_names.h), with anything that is not a regular file refused before it is opened.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "core/color_word.h"
#include "platform/qt/picture_loader.h"

namespace tessivar::measure {

// The path the system knows `name` by: its bytes.
std::filesystem::path NativePath(const QString& name);

// Empty when `name` is a regular file or does not exist (which the loader reports);
// otherwise the reason it cannot be a picture, naming it. A FIFO or device is never
// opened, so it can neither block nor be changed by reading.
QString NotRegularFileReason(const QString& name);

// LoadPicture for any name: one Qt cannot open by name (it is not UTF-8) is opened
// here by its bytes and handed to the loader as the open descriptor's /proc path; the
// loader's message then names the file as given.
platform::qt::PictureLoad LoadNamedPicture(const QString& name, platform::qt::LoadOptions options);

// The picture an analysis file at `analysisFile` means by `stored`, by the rule of
// file/stored_picture_path.h: a relative path is taken from the analysis file's folder
// (not from wherever the tool runs), and the result is absolute.
QString StoredPicturePath(const QString& analysisFile, const QString& stored);

}  // namespace tessivar::measure
