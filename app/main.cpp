// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return tavelune::executer(application);
}
