// Replays the fuzzing seeds and the regression files of the sample details file and
// the sample information, so every case stays covered without the fuzzers: a name
// starting with "valid-" must be read, one starting with "refused-" refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file/sample_details.h"
#include "file/sample_info_file.h"
#include "file_test_support.h"

namespace tessivar::file {
namespace {

namespace fs = std::filesystem;

void ReplayEach(const fs::path& corpus,
                bool (*read)(const std::string& bytes, std::string& error)) {
  int replayed = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    std::string error;
    const bool accepted = read(testing::ReadFileBytes(entry.path()), error);
    EXPECT_EQ(accepted, error.empty());
    if (name.starts_with("valid-")) {
      EXPECT_TRUE(accepted) << error;
    } else if (name.starts_with("refused-")) {
      EXPECT_FALSE(accepted);
    }
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no corpus at " << corpus;
}

TEST(SampleCorpusReplay, EverySampleDetailsFileGivesWhatItsNameSays) {
  ReplayEach(TESSIVAR_SAMPLE_FIXTURES "/sample_details/corpus",
             [](const std::string& bytes, std::string& error) {
               const ParsedSampleDetails parsed = ParseSampleDetails(bytes);
               error = parsed.error;
               return parsed.details.has_value();
             });
}

TEST(SampleCorpusReplay, EverySampleInformationFileGivesWhatItsNameSays) {
  ReplayEach(TESSIVAR_SAMPLE_FIXTURES "/sample_info/corpus",
             [](const std::string& bytes, std::string& error) {
               const ParsedSampleInfo parsed = ParseSampleInfo(bytes);
               error = parsed.error;
               return parsed.info.has_value();
             });
}

}  // namespace
}  // namespace tessivar::file
