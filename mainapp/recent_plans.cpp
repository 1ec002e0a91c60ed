/*
 * Walks the folder once, reads the first line of each ".QAW" file to keep only answers forms, and
 * holds the newest `shown` of them in a heap, counting the others in `more`; the heap is sorted
 * newest first at the end.
 */
#include "mainapp/recent_plans.h"

#include "core/main_application_arguments.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace mainapp {

namespace {

// Enough of the first line to tell a kept session from an answers form.
constexpr qint64 kFirstLineLength = 4096;

bool isFinishedPlan(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readLine(kFirstLineLength);
    return core::switchForOpenedFile(line.toStdString()) == core::MainApplicationSwitch::Answers;
}

bool newerFirst(const RecentPlan& a, const RecentPlan& b)
{
    // Equal times fall back to the path, so the order is total and ties come out the same each
    // run.
    return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
}

} // namespace

RecentPlans findRecentPlans(const QString& folder, std::size_t shown)
{
    RecentPlans plans;
    if (shown == 0)
        return plans;
    // A heap whose top is the oldest of the newest plans found so far.
    std::vector<RecentPlan>& newest = plans.newest;
    QDirIterator files(folder, {QStringLiteral("*.QAW")}, QDir::Files | QDir::Readable);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        if (!isFinishedPlan(info.filePath()))
            continue;
        RecentPlan plan{info.filePath(), info.lastModified()};
        if (newest.size() == shown) {
            ++plans.more;
            // Past `shown`, every plan counts in `more`; one no newer than the oldest kept goes no
            // further.
            if (!newerFirst(plan, newest.front()))
                continue;
            // The oldest kept moves to the back and is replaced; push_heap below restores the
            // heap.
            std::pop_heap(newest.begin(), newest.end(), newerFirst);
            newest.back() = std::move(plan);
        } else {
            newest.push_back(std::move(plan));
        }
        std::push_heap(newest.begin(), newest.end(), newerFirst);
    }
    std::sort_heap(newest.begin(), newest.end(), newerFirst);
    return plans;
}

} // namespace mainapp
