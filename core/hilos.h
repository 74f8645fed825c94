#pragma once
// The thread rule of the data path: the run context, the messenger and the
// data operations belong to the GUI thread (the thread of the application
// object). A worker thread builds its own odbc::Conexion from the connection
// text, read on the GUI thread before the worker starts, and talks to the
// user only by handing its results back to the GUI thread.
#include <functional>

namespace hilos {

// True on the thread of the application object, and before one exists.
bool en_hilo_principal();

// A programming error naming `que` when called off the GUI thread (logged,
// fatal where checks are fatal) and false; the caller then refuses the operation.
bool comprobar_hilo_principal(const char* que);

// Runs `trabajo` on a thread of its own while the GUI thread keeps serving
// its events (its windows repaint and answer), and returns once the work has
// ended. Off the GUI thread, or before the application object exists, the
// work simply runs here. The work must not touch the run context, the
// messenger or the data operations.
void en_segundo_plano(const std::function<void()>& trabajo);

// Lets the GUI thread serve the events waiting for it, between the steps of
// a long job it runs itself; nothing elsewhere.
void atender_eventos();

}  // namespace hilos
