#pragma once
// A fresh temporary folder made the working directory for the life of the object, as the
// programs run in the folder that holds their sounds and clip; the previous working
// directory comes back and the folder, with whatever was made in it, goes.

#include <QString>
#include <QTemporaryDir>

namespace stress {

class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // The absolute path of a file in the folder.
    QString path(const QString& fileName) const;

private:
    QTemporaryDir folder_;
    QString previous_;
};

} // namespace stress
