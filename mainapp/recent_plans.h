#pragma once
// The finished plans of the plans folder, newest first, for the home window to offer. A folder
// of thousands of files costs one look at each and keeps only the few shown in memory.
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <vector>

namespace mainapp {

struct RecentPlan {
    QString path;        // the answers file
    QDateTime modified;  // when it was last written
};

struct RecentPlans {
    std::vector<RecentPlan> newest;  // at most the number asked for, newest first
    std::size_t more = 0;            // finished plans of the folder beyond those
};

// The `shown` newest answers files (".QAW" in any case, whose first line is no kept session's)
// of `folder`, and how many more there are. A file that cannot be read is left out.
RecentPlans findRecentPlans(const QString& folder, std::size_t shown);

} // namespace mainapp
