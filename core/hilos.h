#pragma once
// The thread rule of the data path: the run context, the messenger and the
// data operations belong to the GUI thread (the thread of the application
// object). A worker thread builds its own odbc::Conexion from the connection
// text, read on the GUI thread before the worker starts, and talks to the
// user only by handing its results back to the GUI thread.
namespace hilos {

// True on the thread of the application object, and before one exists.
bool en_hilo_principal();

// A programming error naming `que` when called off the GUI thread (logged,
// fatal where checks are fatal) and false; the caller then refuses the operation.
bool comprobar_hilo_principal(const char* que);

}  // namespace hilos
