#include "support/LockCounter.h"

#include <pthread.h>

namespace
{
thread_local std::size_t locks = 0;
} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

bool test::canCountLocks() noexcept
{
    return false;
}

#else

// The C library's own entry point to the same function, under the name that it keeps for old programs.
extern "C" int __pthread_mutex_lock (pthread_mutex_t*);
__asm__(".symver __pthread_mutex_lock,__pthread_mutex_lock@GLIBC_2.2.5");

extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex)
{
    ++locks;
    return __pthread_mutex_lock (mutex);
}

bool test::canCountLocks() noexcept
{
    return true;
}

#endif

std::size_t test::mutexLocksSoFar() noexcept
{
    return locks;
}
