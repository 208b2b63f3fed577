/* Gives mmap's MAP_FIXED_NOREPLACE its meaning in 32-bit programs emulated by qemu-user.
 *
 * scripts/wine32 preloads it into the emulated 32-bit Wine (qemu's QEMU_SET_ENV puts LD_PRELOAD
 * into the guest's environment, from which every process that Wine starts inherits it);
 * scripts/setup builds it into the user's cache, for i386 and, as an empty library, for x86-64
 * (the path names $LIB: a native program that Wine starts finds a library of its own class there,
 * where a 32-bit one would make its loader complain).
 *
 * Why: Debian's Wine has no preloader, so the 32-bit ntdll reserves its address space itself,
 * range after range, with mmap(MAP_FIXED_NOREPLACE): a range that is taken fails with EEXIST and
 * is halved, down to 64 KB. qemu-user 7.2 treats the flag as a mere hint: it maps a taken range
 * elsewhere, and Wine keeps such a misplaced mapping when it lies above the 2 GB user space limit,
 * as a reserved area. So Wine's own reservations fill the upper half of the address space while it
 * reserves the lower one, and reserving the upper half then fails at every 64 KB: some 66,000 mmap
 * calls, each a long search through qemu's page table, more than a minute of processor time for
 * every process before its first DLL loads.
 *
 * How: a MAP_FIXED_NOREPLACE mapping is asked of qemu as a plain hint, which qemu honours exactly
 * when the whole range is free in the guest's own address space (its page flags, the only true
 * view: its /proc/self/maps leaves out PROT_NONE mappings). A mapping placed elsewhere is undone
 * and the call fails with EEXIST, as the kernel's does. The range is claimed in one call under
 * qemu's lock, so no other thread can take it in between. Every other call goes to libc as is.
 */
#define _GNU_SOURCE
#include <stddef.h>

#if defined(__i386__)

#include <dlfcn.h>
#include <errno.h>
#include <sys/mman.h>
#include <sys/types.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

typedef void *mmap64_fn(void *, size_t, int, int, int, off64_t);
typedef int munmap_fn(void *, size_t);

static mmap64_fn *next_mmap64;
static munmap_fn *next_munmap;

__attribute__((constructor)) static void find_next(void) {
  next_mmap64 = (mmap64_fn *)dlsym(RTLD_NEXT, "mmap64");
  next_munmap = (munmap_fn *)dlsym(RTLD_NEXT, "munmap");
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

#else

/* The native build holds nothing: native kernels keep MAP_FIXED_NOREPLACE themselves. */
extern int wine32_noreplace_native_unused;

#endif
