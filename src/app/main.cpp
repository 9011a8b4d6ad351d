// Entry point of the solitaire executable.
#include "app/Application.h"

int main(int argc, char** argv) {
    app::Application application;
    return application.run({argv + 1, argv + argc});
}
