#include "app/tform1.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    return tavelune::lancerProgramme(application);
}
