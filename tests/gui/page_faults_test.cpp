// What a question page does when the files it needs fail it: each failure goes to the fatal
// error report, labelled with the page and the procedure that met it, and only one report is
// made. The same faults on pages of every family.
#include "core/page_catalogue.h"
#include "core/template_file_name.h"
#include "question_pages_fixture.h"
#include "tests/core/file_fixtures.h"

#include <fstream>
#include <optional>

using core::PageId;
namespace fs = std::filesystem;

namespace {

enum class Fault { MissingLinkFile, LinkFileBeyondTheLastField, MissingCompletionPicture, UnwritableWorkFolder, MissingTemplatePicture, PipeAsAnswerFile };

struct FaultCase {
    const char* name;
    PageId page;
    Fault fault;
    const char* label;
};

class PageFaults : public QuestionPagesTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // The page's link file in the wording of the session (an existing business).
    fs::path linkFile(PageId page) const
    {
        const std::string stem(core::catalogueEntry(page).fileStem);
        return folder.file("Template/Link/" + core::templateFileName(core::TemplateFile::Link, stem, false));
    }

    // A pipe nothing writes to, standing in place of a page answer file.
    std::optional<testfiles::PipeWithoutWriter> pipe;

    // Breaks what the page needs, then runs the procedure that meets the fault.
    void breakAndRun(PageId page, Fault fault)
    {
        switch (fault) {
        case Fault::MissingLinkFile:
            fs::remove(linkFile(page));
            open(page);
            break;
        case Fault::LinkFileBeyondTheLastField:
            std::ofstream(linkFile(page), std::ios::app | std::ios::binary) << "One too many\t[X]\t[X]\t?\t10\t\t\r\n";
            open(page);
            break;
        case Fault::MissingCompletionPicture:
            fs::remove(folder.file("Template/Images/Complete.bmp"));
            setComplete(page, true);
            open(page);
            break;
        case Fault::UnwritableWorkFolder:
            open(page);
            fs::remove_all(plans() / "Acmeb");
            writeBytes(plans() / "Acmeb", "not a folder");
            press("cmdNext");
            break;
        case Fault::MissingTemplatePicture:
            open(page);
            fs::remove(folder.file("Template/Images/Template.bmp"));
            clickExample();
            break;
        case Fault::PipeAsAnswerFile:
            // Refused at once, like a damaged answer file, instead of waiting for a writer.
            pipe.emplace(core::pageAnswerFilePath(page));
            open(page);
            EXPECT_FALSE(pipe->readerWaited());
            break;
        }
    }
};

TEST_P(PageFaults, GoToTheFatalReportUnderThePagesLabels)
{
    const FaultCase& c = GetParam();
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("An error has occured in ''%1''").arg(QString::fromLatin1(c.label)));
    breakAndRun(c.page, c.fault);
    ASSERT_FALSE(folder.fatalReports().isEmpty());
    EXPECT_TRUE(folder.fatalReports().front().startsWith(QString::fromLatin1(c.label) + QLatin1Char('|')))
        << folder.fatalReports().front().toStdString();
    EXPECT_EQ(folder.fatalReports().size(), 1);
    if (c.fault == Fault::PipeAsAnswerFile) {
        EXPECT_TRUE(folder.fatalReports().front().contains(QString::fromStdString(core::pageAnswerFilePath(c.page))))
            << "the report names the file";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageFaults,
    ::testing::Values(
        FaultCase{"Q10MissingLinkFile", PageId::Question10, Fault::MissingLinkFile, "Q10FormLoad"},
        FaultCase{"Q10LinkFileBeyondTheLastField", PageId::Question10, Fault::LinkFileBeyondTheLastField, "Q10FormLoad"},
        FaultCase{"Q11MissingCompletionPicture", PageId::Question11, Fault::MissingCompletionPicture, "Q11LoadCompleteIcon"},
        FaultCase{"Q10UnwritableWorkFolder", PageId::Question10, Fault::UnwritableWorkFolder, "Q10SaveFile"},
        FaultCase{"Q11MissingTemplatePicture", PageId::Question11, Fault::MissingTemplatePicture, "Q11sspExample_MouseUp"},
        FaultCase{"Q9UnwritableWorkFolder", PageId::Question9, Fault::UnwritableWorkFolder, "Q9SaveFile"},
        FaultCase{"Q9MissingTemplatePicture", PageId::Question9, Fault::MissingTemplatePicture, "Q9sspExample_MouseUp"},
        FaultCase{"Q9MissingCompletionPicture", PageId::Question9, Fault::MissingCompletionPicture, "Q9LoadCompleteIcon"},
        FaultCase{"Q12MissingLinkFile", PageId::Question12, Fault::MissingLinkFile, "Q12FormLoad"},
        FaultCase{"Q15eUnwritableWorkFolder", PageId::Question15e, Fault::UnwritableWorkFolder, "Q15eSaveFile"},
        FaultCase{"Q10PipeAsAnswerFile", PageId::Question10, Fault::PipeAsAnswerFile, "Q10InitControles"},
        FaultCase{"Q2PipeAsAnswerFile", PageId::Question2, Fault::PipeAsAnswerFile, "gInitControl"},
        FaultCase{"Q9PipeAsAnswerFile", PageId::Question9, Fault::PipeAsAnswerFile, "Q9InitControl"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
