// A library that the leak check's test loads at run time. Each thread that touches its thread-local gets a dynamic
// TLS block of its own, as the threads of the GL driver do.
namespace {
thread_local void* slot[2];
}

extern "C" void* TouchThreadLocal() { return &slot[0]; }
