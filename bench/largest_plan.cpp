/*
 * Assembles an answers form from the example page files, each renamed from its "e" prefix to
 * "Plan". Question 3's product count is raised from 8 to 10, and a Question 4d page is derived
 * from Question 4c. The pages are then joined in case-insensitive name order.
 */
#include "largest_plan.h"

#include "core/program_folder.h"
#include "core/text_file.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <strings.h>

namespace bench {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Question 4d: the page of Question 4c for products 9 and 10.
std::string question4dOf(std::string page)
{
    replaceAll(page, "[Question 4c of 16]", "[Question 4d of 16]");
    replaceAll(page, "[FIELD4c.", "[FIELD4d.");
    const auto firstName = page.find("[FIELD4d.1]");
    const auto secondName = page.find("[FIELD4d.2]");
    if (firstName != std::string::npos && secondName != std::string::npos) {
        const auto secondEnd = page.find('\r', secondName);
        // Overwrites everything from the start of FIELD4d.1 up to the carriage return that ends
        // FIELD4d.2's line, putting in the two new product names.
        page.replace(firstName, secondEnd - firstName,
                     "[FIELD4d.1]\t=Garden Centre\r\n[FIELD4d.2]\t=Delivery Service");
    }
    return page;
}

} // namespace

std::string largestPlanForm()
{
    // Page file names compared without regard to case, as the wizard orders them.
    auto byName = [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    };
    std::map<std::string, std::string, decltype(byName)> pages(byName);
    const std::filesystem::path examples = core::programFolder() + "/Template/Examples";
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(examples, error)) {
        const std::string name = file.path().filename().string();
        // For example, "e-exq3.txt" is stored under "Plan-exq3.txt", because substr(1) keeps
        // "-exq3.txt".
        if (name.rfind("e-exq", 0) == 0)
            pages["Plan" + name.substr(1)] = core::readFileBytes(file.path().string());
    }
    // An unreadable folder sets `error` and yields no entries, so that case also returns empty
    // here.
    if (pages.empty() || !pages.count("Plan-exq3.txt") || !pages.count("Plan-exq4c.txt"))
        return {};
    replaceAll(pages["Plan-exq3.txt"], "[FIELD3.2]=8", "[FIELD3.2]=10");
    pages["Plan-exq4d.txt"] = question4dOf(pages["Plan-exq4c.txt"]);
    std::string form;
    for (const auto& [name, bytes] : pages)
        form += bytes + "\r\n";
    return form;
}

} // namespace bench
