// Entry point of the solitaire executable.
#include "app/Application.h"
#include "app/SolitaireGame.h"

int main(int argc, char** argv) {
    app::Application application;
    application.setGameFactory([] { return std::make_unique<SolitaireGame>(); });
    return application.run({argv + 1, argv + argc});
}
