// The grain results in the real window: the sample line, the marks over the picture
// that never reach the canvas or the count, the overlay switch, and the grain table with
// its sorting, its chosen row and its export.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "platform/qt/grain_table_window.h"
#include "platform/qt/picture_scroller.h"
#include "tests/platform/workflow_window_fixture.h"
#include "tests/support/workbook_reader.h"
#include "ui/control_ids.h"

namespace tessivar::platform::qt {
namespace {

using window_testing::WorkflowWindowTest;

// Twelve grey grains on black, larger than the room: every third with a white core,
// one cut off by the right border, one far in the bottom right corner.
QString DrawSample(const QString& path) {
  QImage picture(1400, 900, QImage::Format_RGB32);
  picture.fill(QColor(8, 8, 8));
  QPainter painter(&picture);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 12; ++i) {
    const QRect grain(80 + (i % 4) * 300, 80 + (i / 4) * 250, 90, 40);
    painter.setBrush(QColor(130, 130, 130));
    painter.drawRect(grain);
    if (i % 3 == 0) {
      painter.setBrush(QColor(240, 240, 240));
      painter.drawRect(grain.adjusted(30, 10, -30, -10));
    }
  }
  painter.setBrush(QColor(130, 130, 130));
  painter.drawRect(1370, 400, 30, 40);
  painter.drawRect(1250, 820, 90, 40);
  painter.end();
  EXPECT_TRUE(picture.save(path, "BMP"));
  return path;
}

class GrainWindowTest : public WorkflowWindowTest {
 protected:
  void SetUp() override {
    WorkflowWindowTest::SetUp();
    OpenPicture(DrawSample(scratch.filePath(QStringLiteral("sample.bmp"))));
  }
  QString Text(ControlId id) const { return qobject_cast<QLineEdit*>(window.Control(id))->text(); }
  std::vector<core::ColorWord> CanvasPixels() {
    return {dialog.Canvas().Pixels().begin(), dialog.Canvas().Pixels().end()};
  }
};

TEST_F(GrainWindowTest, TheMarksNeverReachTheCanvasOrTheCount) {
  EXPECT_EQ(Text(ui::kGrainSampleLine), QString());
  Press(ui::kStartStatisticsButton);
  // 13 grains inside the picture, 4 of them with a white core (of 30 x 20 in 90 x 40),
  // and the cut-off one left out.
  EXPECT_EQ(Text(ui::kGrainSampleLine),
            QStringLiteral("米粒 13，垩白粒 4，垩白粒率 30.769%，垩白大小 16.667%，垩白度 "
                           "5.128%；未计入 1 个：边缘 1"));
  const QString line = Text(ui::kResultField);
  const std::vector<core::ColorWord> canvas = CanvasPixels();
  const QImage marked = Shown();

  auto* overlaySwitch = qobject_cast<QCheckBox*>(window.Control(ui::kOverlaySwitch));
  ASSERT_NE(overlaySwitch, nullptr);
  ASSERT_TRUE(overlaySwitch->isChecked());
  QTest::mouseClick(overlaySwitch, Qt::LeftButton, {}, QPoint(4, overlaySwitch->height() / 2));
  EXPECT_FALSE(overlaySwitch->isChecked());
  const QImage plain = Shown();
  EXPECT_NE(plain, marked);
  EXPECT_EQ(CanvasPixels(), canvas);
  Press(ui::kStartStatisticsButton);
  EXPECT_EQ(Text(ui::kResultField), line);
  // With the marks off, the screen shows exactly the canvas.
  window.Scroller()->ActualSize();
  EXPECT_EQ(window_testing::FirstDifference(Shown(), dialog.Canvas()), "");

  QTest::mouseClick(overlaySwitch, Qt::LeftButton, {}, QPoint(4, overlaySwitch->height() / 2));
  Press(ui::kStartStatisticsButton);
  EXPECT_EQ(Text(ui::kResultField), line);
  EXPECT_EQ(CanvasPixels(), canvas);
  EXPECT_NE(window_testing::FirstDifference(Shown(), dialog.Canvas()), "");
}

TEST_F(GrainWindowTest, TheTableSortsAndAChosenRowIsBroughtIntoViewAndHighlighted) {
  EXPECT_FALSE(window.Control(ui::kGrainTableButton)->isEnabled());
  Press(ui::kStartStatisticsButton);
  Press(ui::kGrainTableButton);
  GrainTableWindow* table = window.GrainTable();
  ASSERT_TRUE(table->isVisible());
  QTableView* rows = table->Table();
  const QAbstractItemModel* model = rows->model();
  ASSERT_NE(model, nullptr);
  const auto cell = [model](int row, int column) {
    return model->index(row, column).data().toString();
  };
  ASSERT_EQ(model->rowCount(), 14);
  EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("垩白比例(%)"));
  EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("米粒"));

  // By chalk share, largest first: a chalky grain, 600 of 3600 pixels.
  QTest::mouseClick(rows->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(rows->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
  if (rows->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder) {
    QTest::mouseClick(rows->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(rows->horizontalHeader()->sectionViewportPosition(3) + 5, 5));
  }
  EXPECT_EQ(cell(0, 3), QStringLiteral("16.667"));
  EXPECT_EQ(cell(13, 3), QStringLiteral("0.000"));

  // The grain in the bottom right corner, out of sight at 1:1 from the top left.
  PictureScroller* scroller = window.Scroller();
  scroller->ActualSize();
  scroller->horizontalScrollBar()->setValue(0);
  scroller->verticalScrollBar()->setValue(0);
  int last = -1;
  for (int r = 0; r < model->rowCount(); ++r) {
    if (cell(r, 0) == QStringLiteral("14")) last = r;
  }
  ASSERT_GE(last, 0);
  rows->selectRow(last);
  EXPECT_EQ(window.Picture()->Highlight(), 14);
  const QRect shown(scroller->horizontalScrollBar()->value(),
                    scroller->verticalScrollBar()->value(), scroller->viewport()->width(),
                    scroller->viewport()->height());
  EXPECT_TRUE(shown.contains(QRect(1250, 820, 90, 40))) << shown.x() << "," << shown.y();
}

TEST_F(GrainWindowTest, TheTableExportsTheGrainCsv) {
  Press(ui::kStartStatisticsButton);
  Press(ui::kGrainTableButton);
  const QString target = scratch.filePath(QStringLiteral("样品颗粒.csv"));
  answers.AnswerFileDialog(target);
  QStringList told;
  answers.AnswerMessageBox(&told);
  QTest::mouseClick(window.GrainTable()->ExportButton(), Qt::LeftButton);
  EXPECT_EQ(told, QStringList{QStringLiteral("颗粒表已导出到：") + target});
  QFile written(target);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = written.readAll().split('\n');
  // The header, 14 records and the empty piece after the last line end.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[0],
            "input,object,status,x,y,area,chalk_area,chalk_share,chalky,length,width,length_mm,"
            "width_mm,group\r");
  EXPECT_TRUE(lines[1].contains(",1,grain,80,80,3600,600,16.667,1,")) << lines[1].toStdString();
}

// The workbook button beside it writes through the same writer as the batch tool: the
// grain sheet holds the CSV export's every cell, the sample sheet the picture's row.
TEST_F(GrainWindowTest, TheTableExportsAWorkbookBesideTheCsv) {
  Press(ui::kStartStatisticsButton);
  Press(ui::kGrainTableButton);
  const QString csv = scratch.filePath(QStringLiteral("样品颗粒.csv"));
  answers.AnswerFileDialog(csv);
  QStringList told;
  answers.AnswerMessageBox(&told);
  QTest::mouseClick(window.GrainTable()->ExportButton(), Qt::LeftButton);
  const QString workbook = scratch.filePath(QStringLiteral("样品"));
  answers.AnswerFileDialog(workbook);
  answers.AnswerMessageBox(&told);
  QPushButton* button = window.GrainTable()->WorkbookButton();
  ASSERT_TRUE(button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(told, (QStringList{QStringLiteral("颗粒表已导出到：") + csv,
                               QStringLiteral("工作簿已导出到：") + workbook +
                                   QStringLiteral(".xlsx")}));
  const QJsonArray sheets = tessivar::testing::ReadWorkbook(workbook + QStringLiteral(".xlsx"));
  ASSERT_EQ(sheets.size(), 3);
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  tessivar::testing::ExpectSheetHoldsCsv(tessivar::testing::SheetNamed(sheets, "grains"),
                                         written.readAll().toStdString());
  const QJsonArray samples = tessivar::testing::SheetNamed(sheets, "samples")["rows"].toArray();
  ASSERT_EQ(samples.size(), 2);
  const QString picture = scratch.filePath(QStringLiteral("sample.bmp"));
  EXPECT_EQ(samples.at(1).toArray().at(0).toObject()["s"].toString(), picture);
  EXPECT_EQ(samples.at(1).toArray().at(1).toObject()["s"].toString(), picture);
  window.GrainTable()->grab().save(
      QStringLiteral(TESSIVAR_SCREENSHOTS "/grain-table-workbook.png"));
}

TEST_F(GrainWindowTest, ANewPictureTakesTheResultsAway) {
  Press(ui::kStartStatisticsButton);
  Press(ui::kGrainTableButton);
  OpenPicture(window_testing::TwoGrainsPath());
  EXPECT_EQ(Text(ui::kGrainSampleLine), QString());
  EXPECT_EQ(window.Picture()->GrainOverlay(), nullptr);
  EXPECT_FALSE(window.GrainTable()->isVisible());
  EXPECT_FALSE(window.Control(ui::kGrainTableButton)->isEnabled());
}

}  // namespace
}  // namespace tessivar::platform::qt
