/*
 * Moves the whole process into the temporary folder and back, so objects whose lives overlap must
 * end in reverse order.
 */
#include "tests/stress/workingfolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace stress {

WorkingFolder::WorkingFolder()
    : previous_(QDir::currentPath())
{
    EXPECT_TRUE(folder_.isValid());
    EXPECT_TRUE(QDir::setCurrent(folder_.path()));
}

WorkingFolder::~WorkingFolder()
{
    // Runs before the members are destroyed, so the process has left the folder when QTemporaryDir
    // removes it.
    QDir::setCurrent(previous_);
}

QString WorkingFolder::path(const QString& fileName) const
{
    return folder_.filePath(fileName);
}

} // namespace stress
