/* Mends two gaps of qemu-user (Debian's qemu-i386-static 7.2) that the 32-bit Wine falls into.
 *
 * scripts/wine32 preloads it into the emulated 32-bit Wine (qemu's QEMU_SET_ENV puts LD_PRELOAD
 * into the guest's environment, from which every process that Wine starts inherits it);
 * scripts/setup builds it into the user's cache, for i386 and, as an empty library, for x86-64
 * (the path names $LIB: a native program that Wine starts finds a library of its own class there,
 * where a 32-bit one would make its loader complain).
 *
 * 1. mmap's MAP_FIXED_NOREPLACE. Debian's Wine has no preloader, so the 32-bit ntdll reserves its
 *    address space itself, range after range, with mmap(MAP_FIXED_NOREPLACE): a range that is
 *    taken fails with EEXIST and is halved, down to 64 KB. qemu treats the flag as a mere hint: it
 *    maps a taken range elsewhere, and Wine keeps such a misplaced mapping when it lies above the
 *    2 GB user space limit, as a reserved area. So Wine's own reservations fill the upper half of
 *    the address space while it reserves the lower one, and reserving the upper half then fails at
 *    every 64 KB: some 66,000 mmap calls, each a long search through qemu's page table, more than
 *    a minute of processor time for every process before its first DLL loads.
 *    Here a MAP_FIXED_NOREPLACE mapping is asked of qemu as a plain hint, which qemu honours
 *    exactly when the whole range is free in the guest's own address space (its page flags, the
 *    only true view: its /proc/self/maps leaves out PROT_NONE mappings). A mapping placed elsewhere
 *    is undone and the call fails with EEXIST, as the kernel's does. The range is claimed in one
 *    call under qemu's lock, so no other thread can take it in between.
 *
 * 2. set_thread_area. Wine points %fs at each thread's TEB through one thread-local GDT entry,
 *    which the kernel keeps per thread; qemu keeps one GDT for all the threads of a process, so
 *    each new thread moves the entry to its own TEB, and every other thread that reloads %fs
 *    afterwards (Wine does on each return from a system call or a signal) runs on the wrong TEB:
 *    wrong stack limits, faults at NULL, system processes (the mount manager, the plug and play
 *    drivers) dying at start. Here Wine's request for a new GDT entry (made through libc's
 *    syscall(), entry number -1) fails with ENOSYS, as on kernels without thread-local GDT
 *    entries, and Wine gives every thread an LDT entry of its own, which qemu emulates correctly.
 *    libc's own thread pointer (%gs, set once per thread and never reloaded) is not concerned.
 *
 * Every other call goes to libc as is.
 */
#define _GNU_SOURCE
#include <stddef.h>

#if defined(__i386__)

#include <asm/ldt.h>
#include <dlfcn.h>
#include <errno.h>
#include <stdarg.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/types.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

typedef void *mmap64_fn(void *, size_t, int, int, int, off64_t);
typedef int munmap_fn(void *, size_t);
typedef long syscall_fn(long, ...);

static mmap64_fn *next_mmap64;
static munmap_fn *next_munmap;
static syscall_fn *next_syscall;

__attribute__((constructor)) static void find_next(void) {
  next_mmap64 = (mmap64_fn *)dlsym(RTLD_NEXT, "mmap64");
  next_munmap = (munmap_fn *)dlsym(RTLD_NEXT, "munmap");
  next_syscall = (syscall_fn *)dlsym(RTLD_NEXT, "syscall");
}

static void *map(void *addr, size_t length, int prot, int flags, int fd, off64_t offset) {
  if (!next_mmap64) find_next();
  if (!(flags & MAP_FIXED_NOREPLACE)) return next_mmap64(addr, length, prot, flags, fd, offset);
  /* The flag wins over MAP_FIXED, as in the kernel. */
  void *placed =
      next_mmap64(addr, length, prot, flags & ~(MAP_FIXED_NOREPLACE | MAP_FIXED), fd, offset);
  if (placed == MAP_FAILED || placed == addr) return placed;
  next_munmap(placed, length);
  errno = EEXIST;
  return MAP_FAILED;
}

void *mmap64(void *addr, size_t length, int prot, int flags, int fd, off64_t offset) {
  return map(addr, length, prot, flags, fd, offset);
}

void *mmap(void *addr, size_t length, int prot, int flags, int fd, off_t offset) {
  /* libc's mmap takes the 32-bit offset as unsigned. */
  return map(addr, length, prot, flags, fd, (off64_t)(unsigned long)offset);
}

long syscall(long number, ...) {
  long arg[6];
  va_list args;
  va_start(args, number);
  for (int i = 0; i < 6; i++) arg[i] = va_arg(args, long);
  va_end(args);
  if (number == SYS_set_thread_area && arg[0] &&
      ((struct user_desc *)arg[0])->entry_number == (unsigned int)-1) {
    errno = ENOSYS;
    return -1;
  }
  if (!next_syscall) find_next();
  return next_syscall(number, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5]);
}

#else

/* The native build holds nothing: native kernels keep both themselves. */
extern int wine32_qemu_native_unused;

#endif
