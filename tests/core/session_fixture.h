#pragma once
// The session files fixture: a session folder (its name has a space), a program folder with a
// stand-in for the main planning application, recorded messages and fatal reports, and states
// filled with distinct values.
#include "core/answer_file.h"
#include "core/fatal_error.h"
#include "core/program_end.h"
#include "core/program_folder.h"
#include "core/runtime_error.h"
#include "core/saved_session_form.h"
#include "core/session_files.h"
#include "core/session_lifecycle.h"
#include "core/session_state.h"
#include "core/text_file.h"
#include "core/user_messages.h"
#include "core/work_folder.h"

#include "file_fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

using namespace core;
using namespace testfiles;

namespace {

const std::string kCorrupt = "The File you are trying to open may be invalide or corrupted.";
const std::string kMissingAnswers =
    "Some files or data cannot be found.\r\nMaybe these files have been deleted or moved.";

struct Message {
    std::string text;
    MessageIcon icon;
    std::string title;
};

struct Report {
    std::string label;
    std::string description;
    std::int32_t number;
};

// Distinct values in every field the saved-session form holds; another seed gives other values
// everywhere, flags included.
void fillState(SessionState& s, int seed)
{
    for (int i = 1; i <= kQuestionCount; ++i)
        s.gabQuestionComplete[i] = toBoolean((i + seed) % 2 == 0);
    for (int j = 0; j < kMonthPositions; ++j) {
        for (int i = 0; i < kProductPages; ++i) {
            s.galngCashSales[j][i] = seed * 100000 + 1000 * i + j;
            s.galngSalesOnAccount[j][i] = -(seed * 100000 + 100 * i + j);
        }
        s.galngAccountReceivable[j] = seed * 1000 + j + 1;
        s.galngTotalAdvertising[j] = seed * 2000 + j;
        s.gasEndofInventory[j] = "$" + std::to_string(seed) + "," + std::to_string(200 + j);
    }
    s.gintYearProjection = static_cast<Integer>(seed + 2);
    s.gintNbProduct = static_cast<Integer>(seed + 3);
    s.gintDifAdvertising = static_cast<Integer>(seed + 1);
    s.gintNbSegment = static_cast<Integer>(seed + 4);
    s.gintNbDifMarket = static_cast<Integer>(7 - seed);   // within 1 to 6 for seeds 1 to 6
    s.gintStartMonth = static_cast<Integer>(seed + 6);
    for (int i = 0; i < kNamedRows; ++i) {
        s.gasTargetMarket[i] = "Market " + std::to_string(seed * 10 + i);
        s.gasStatistic[i] = "Age " + std::to_string(seed) + "–" + std::to_string(i);
    }
    s.gsTotalCost = "$" + std::to_string(seed) + ",000";
    s.gsTotalAmount = "$" + std::to_string(seed) + "0,000";
    s.gsInventory = "-$" + std::to_string(seed) + "00";
}

// The lines of the form for a state filled with this seed.
std::vector<std::string> formLines(int seed)
{
    SessionState s;
    fillState(s, seed);
    return savedSessionLines(s);
}

std::string crlfJoined(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// An answers form of exactly `count` lines, as Finish writes one: page blocks, each a caption
// line, answer lines and the empty line that ends it.
std::string answersFormOfLines(std::size_t count)
{
    std::vector<std::string> lines;
    for (int page = 1; lines.size() < count; page = page % 30 + 1) {
        lines.push_back("[Question " + std::to_string(page) + " of 16]");
        for (const char* answer : {"[FIELD1.1]=Retail", "Loan\t=$5,000", "Grant\t=$0", "Cash\t=$1,200", "Other\t=", ""})
            lines.push_back(answer);
    }
    lines.resize(count);
    return crlfJoined(lines);
}

// A session folder (its name has a space) and a program folder with a stand-in for the main
// planning application that records the arguments it was started with.
class SessionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSessionState();
        setMessageHandler([this](const std::string& text, MessageIcon icon, const std::string& title) {
            messages.push_back({text, icon, title});
        });
        setFatalErrorHandler([this](const std::string& label, const std::string& description, std::int32_t number) {
            reports.push_back({label, description, number});
        });
        setProgramEndHandler([this] { ++programEnds; });
        setProgramFolder(program.path());
        writeBytes(program / "QUORVAPP.EXE",
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                   "mv \"$0.args.tmp\" \"$0.args\"\n");
        ::chmod((program / "QUORVAPP.EXE").c_str(), 0755);
    }
    void TearDown() override
    {
        setMessageHandler({});
        setFatalErrorHandler({});
        setProgramEndHandler({});
        setProgramFolder("");
        resetSessionState();
    }

    std::string sessionPath() const { return plans / "Acme.QAW"; }
    std::string workFolder() const { return plans / "Acmeb"; }
    std::string pageFile(const std::string& name) const { return workFolder() + "/" + name; }

    // The session as Browse leaves it for a new name, without going through the opening.
    void chooseSession()
    {
        SessionState& s = state();
        s.gsFileTitle = "Acme.QAW";
        s.gsPlanName = "Acme";
        s.gsSessionFile = sessionPath();
        s.gsWorkFolder = workFolder() + "/";
        std::filesystem::create_directory(workFolder());
    }

    // The arguments the stand-in was started with; empty when it has not run within the wait.
    std::vector<std::string> mainApplicationArguments(std::chrono::milliseconds wait) const
    {
        const std::string record = program / "QUORVAPP.EXE.args";
        for (auto waited = std::chrono::milliseconds(0); waited <= wait; waited += std::chrono::milliseconds(20)) {
            if (std::filesystem::exists(record)) {
                std::vector<std::string> args;
                for (const auto& line : splitLines(readBytes(record)))
                    args.push_back(line);
                return args;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    TempFolder plans;
    TempFolder program;
    std::vector<Message> messages;
    std::vector<Report> reports;
    int programEnds = 0;
};

} // namespace
