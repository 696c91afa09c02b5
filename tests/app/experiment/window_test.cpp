// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Experiment window: one per program, measurements in a korvel-cli child process, the
// plots with their marks, Cancel keeping what was measured, and the exports.
#include "experiment/csv.h"
#include "experiment/window/experiment_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace experiment {
namespace {

// Drives the real window through its named widgets and lets it measure in a child process, then
// looks at the rows, the chart series, the status text and the exported files. Each test gets a
// new window and a temporary directory of its own. The usual path is Choose, Run, WaitForEnd and
// then the checks; rows arrive while the event loop runs, so nothing about a result can be checked
// before waiting.
class ExperimentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window exists, so the program under test is the one built with these
        // tests whenever the variable is read.
        qputenv("KORVEL_CLI", KORVEL_CLI_PATH);
        ASSERT_TRUE(dir.isValid());
        window = std::make_unique<ExperimentWindow>();
    }
    void TearDown() override { qunsetenv("KORVEL_CLI"); }

    // Finds a widget by object name and type, so renaming a widget or changing its class in the
    // window breaks the tests here. The failure names the widget looked for.
    template <class W>
    W* Field(const char* name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Orders, stores and sizes; the patterns stay random and ascending unless changed.
    void Choose(const QString& orders, bool cursors, int from, int to) {
        Field<QLineEdit>("orders")->setText(orders);
        // The box for pointers is not touched; it starts ticked, as the arguments expected in the
        // first run show.
        Field<QCheckBox>("cursors")->setChecked(cursors);
        Field<QSpinBox>("sizesFrom")->setValue(from);
        Field<QSpinBox>("sizesTo")->setValue(to);
    }
    bool WaitForEnd(int ms) const {
        // qWaitFor keeps processing events, which the window needs to hear from its child process;
        // a plain sleep would hold that up. The result is false if the time runs out.
        return QTest::qWaitFor([this] { return !window->IsRunning(); }, ms);
    }
    QStringList SeriesNames(Plot plot) const {
        QStringList names;
        for (QAbstractSeries* s : window->ChartView(plot)->chart()->series())
            names << s->name();
        return names;
    }
    QString Status() const { return Field<QLabel>("status")->text(); }

    // Declared before the window, so it is destroyed after it and the directory outlives the
    // window.
    QTemporaryDir dir;
    std::unique_ptr<ExperimentWindow> window;
};

TEST(ExperimentWindowInstance, OneModelessWindowPerProgram) {
    ExperimentWindow* first = ExperimentWindow::Show(nullptr);
    EXPECT_EQ(ExperimentWindow::Show(nullptr), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowModality(), Qt::NonModal);
    // Deleting the window must also clear the remembered instance, or the next Show would hand
    // back a dangling pointer. The two addresses are not compared, since the memory may be used
    // again.
    delete first;
    ExperimentWindow* second = ExperimentWindow::Show(nullptr);
    EXPECT_TRUE(second->isVisible());
    delete second;
}

TEST_F(ExperimentWindowTest, MeasuresInAChildProcessAndPlotsEverySeriesWithItsMarks) {
    // The space after the comma must be gone from the arguments. Sizes 10, 100 and 1000 for two
    // orders, two stores and one pattern make 2 * 2 * 3 = 12 points.
    Choose("1, 4", true, 10, 1000);
    Field<QCheckBox>("ascending")->setChecked(false);
    EXPECT_EQ(window->Arguments(),
              QStringList({"--orders", "1,4", "--stores", "pointers,cursors", "--patterns",
                           "random", "--sizes", "10:1000:log10", "--reps", "1", "--seed", "1"}));
    window->Run();
    EXPECT_TRUE(window->IsRunning());
    ASSERT_TRUE(WaitForEnd(60000));
    EXPECT_TRUE(Status().startsWith("Done: 12 points measured.")) << Status().toStdString();
    ASSERT_EQ(window->Rows().size(), 2u * 2 * 3);

    const QStringList levels = SeriesNames(Plot::levels);
    // Four measured series and a lower and upper bound for each of the two orders, 8 in all. The
    // plots of splits and time have no bounds and stay at four.
    EXPECT_EQ(levels.size(), 4 + 2 * 2) << "a series per order and store, two bounds per order";
    EXPECT_TRUE(levels.contains("order 4, cursors, random"));
    EXPECT_EQ(levels.filter("fewest levels").size(), 2);
    EXPECT_EQ(levels.filter("most levels").size(), 2);
    const QStringList fill = SeriesNames(Plot::fill);
    EXPECT_EQ(fill.filter(QRegularExpression("^(0.5|ln 2)")).size(), 2);
    EXPECT_EQ(SeriesNames(Plot::splits).size(), 4);
    EXPECT_EQ(SeriesNames(Plot::time).size(), 4);

    const QString csv = dir.filePath("all.csv");
    ASSERT_TRUE(window->ExportCsv(csv));
    std::ifstream in(csv.toStdString());
    std::vector<Measurement> rows;
    std::string error;
    ASSERT_TRUE(ReadCsv(in, &rows, &error)) << error;
    ASSERT_EQ(rows.size(), window->Rows().size());
    EXPECT_EQ(FormatRow(rows.back()), FormatRow(window->Rows().back()));
    window->resize(900, 600);
    for (const char* name : {"levels.png", "fill.svg"}) {
        const QString path = dir.filePath(name);
        // Only the plot and the path are passed, so the file name's ending has to select PNG or
        // SVG.
        EXPECT_TRUE(window->ExportPlot(QString(name).startsWith("fill") ? Plot::fill : Plot::levels,
                                       path));
        EXPECT_GT(QFileInfo(path).size(), 1000) << name;
    }
    QFile svg(dir.filePath("fill.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST_F(ExperimentWindowTest, CancelStopsTheChildAndKeepsThePointsMeasured) {
    // Two patterns, six sizes and 20 repetitions make 240 points, enough that the run is still
    // going when Cancel comes.
    Choose("2", false, 10, 1000000);
    Field<QSpinBox>("reps")->setValue(20);
    window->Run();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Rows().size() >= 2; }, 60000));
    window->Cancel();
    ASSERT_TRUE(WaitForEnd(20000)); // a second after Cancel the child is killed
    // At least two, not exactly two: more rows may arrive between the wait and the end of the
    // child.
    EXPECT_GE(window->Rows().size(), 2u);
    EXPECT_TRUE(Status().startsWith("Cancelled.\n")) << Status().toStdString();
    EXPECT_FALSE(SeriesNames(Plot::levels).isEmpty());
}

TEST_F(ExperimentWindowTest, ExportsReplaceOnlyARegularFileAndSayWhyNot) {
    const QByteArray fifo = QFile::encodeName(dir.filePath("plot.csv"));
    // A pipe exists under the name but is no regular file. Opening it for writing could block for
    // want of a reader, and replacing it would destroy it.
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const QString locked = dir.filePath("locked.svg");
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    ::chmod(QFile::encodeName(locked).constData(), 0444);
    EXPECT_FALSE(window->ExportCsv(QFile::decodeName(fifo)));
    // Read before the next export, which puts its own message in the same label.
    EXPECT_TRUE(Status().contains("not a regular file")) << Status().toStdString();
    EXPECT_FALSE(window->ExportPlot(Plot::fill, locked));
    EXPECT_TRUE(Status().endsWith("could not be written: The file is read-only."))
        << Status().toStdString();
    struct stat st {};
    // lstat looks at the name itself without following a link, so a pipe replaced by something
    // else would show.
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
}

TEST_F(ExperimentWindowTest, ARefusedChoiceShowsTheReason) {
    Choose("0", true, 10, 100);
    window->Run();
    ASSERT_TRUE(WaitForEnd(30000));
    // The reason names the command's option, not the window's field, so a change to the command's
    // wording shows up here.
    EXPECT_TRUE(Status().contains("--orders: \"0\" is not an order")) << Status().toStdString();
    EXPECT_TRUE(window->Rows().empty());
}

// The forms are a choice of their own: the classic form alone adds nothing to the command; the
// others are named, measured with pointers, drawn in a style of their own with their bounds,
// and their exported rows name their forms.
TEST_F(ExperimentWindowTest, TheFormsAreAChoiceAndASeriesStyle) {
    Choose("2", true, 10, 100);
    Field<QCheckBox>("ascending")->setChecked(false);
    EXPECT_FALSE(window->Arguments().contains("--forms"));
    Field<QCheckBox>("form-min-degree")->setChecked(true);
    Field<QCheckBox>("form-plus")->setChecked(true);
    // Taking everything from --forms to the end also requires it to be the last option, with all
    // forms in one value.
    EXPECT_EQ(window->Arguments().mid(window->Arguments().indexOf("--forms")),
              QStringList({"--forms", "classic,min-degree,plus"}));
    window->Run();
    ASSERT_TRUE(WaitForEnd(60000));
    // Two sizes, 10 and 100, for four combinations: classic with both stores, and the other two
    // forms with pointers only.
    ASSERT_EQ(window->Rows().size(), 2u * (2 + 1 + 1)) << Status().toStdString();
    const QStringList levels = SeriesNames(Plot::levels);
    EXPECT_TRUE(levels.contains("degree 2, min-degree, pointers, random"));
    EXPECT_TRUE(levels.contains("order 2, plus, pointers, random"));
    EXPECT_TRUE(levels.contains("order 2, cursors, random"));
    EXPECT_EQ(levels.filter("fewest levels").size(), 3) << "one pair of bounds per form";
    EXPECT_EQ(levels.filter(", t = 2").size(), 2);
    EXPECT_EQ(levels.filter("B+: ").size(), 2);
    // The line tells the form apart, not only the name.
    QStringList dashes;
    for (QAbstractSeries* s : window->ChartView(Plot::splits)->chart()->series()) {
        const QPen pen = static_cast<QLineSeries*>(s)->pen();
        QStringList pattern;
        // Custom dashes all share one style number, so their lengths are added to tell them apart.
        if (pen.style() == Qt::CustomDashLine)
            for (qreal d : pen.dashPattern())
                pattern << QString::number(d);
        dashes << QString::number(pen.style()) + pattern.join(' ');
    }
    dashes.removeDuplicates();
    // One look for each of the four measured series, so the two stores of the classic form must
    // differ as well.
    EXPECT_EQ(dashes.size(), 4) << dashes.join(", ").toStdString();

    const QString csv = dir.filePath("forms.csv");
    ASSERT_TRUE(window->ExportCsv(csv));
    std::ifstream in(csv.toStdString());
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, CsvHeader(true));
    std::vector<Measurement> rows;
    std::string error;
    in.seekg(0);
    ASSERT_TRUE(ReadCsv(in, &rows, &error)) << error;
    EXPECT_EQ(rows.back().form, window->Rows().back().form);
}

} // namespace
} // namespace experiment
