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
 * 2. Thread-local segments. libc points %gs at each thread's own block, and Wine %fs at each
 *    thread's TEB, through thread-local GDT entries, which the kernel keeps per thread. qemu keeps
 *    one GDT for all the threads of a process: each new thread moves the entry to its own block,
 *    and every other thread that reloads its segment registers afterwards (qemu does on every
 *    return from a signal, Wine on every system call) runs on the newest thread's TLS and TEB:
 *    "stack smashing detected", faults at NULL, locks taken in another thread's name, system
 *    processes (the mount manager, the USB and HID drivers) dying or spinning at their start.
 *    LDT entries, one per thread, qemu keeps correctly. So:
 *    - Wine's request for a new GDT entry (through libc's syscall(), entry number -1) fails with
 *      ENOSYS, as on kernels without thread-local GDT entries, and Wine gives every thread an LDT
 *      entry of its own (from entry 512 on, leaving the lower ones to libc, as it does when %gs is
 *      an LDT selector);
 *    - every thread's %gs is moved to an LDT entry of its own (1 to 511) that holds the same base:
 *      the first thread's here at load time, every later one's as it starts, through
 *      pthread_create. qemu hands a new thread its creator's %gs selector, loaded after it has
 *      written the new thread's block into the GDT entry; so the creator goes back to that entry,
 *      holding its own block, for the time of the call, and new threads are made one at a time,
 *      each moved to its own entry before the next. An entry is given back when its thread ends.
 *
 * Every other call goes to libc as is.
 */
#define _GNU_SOURCE
#include <stddef.h>

#if defined(__i386__)

#include <asm/ldt.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <semaphore.h>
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
typedef int pthread_create_fn(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);

static mmap64_fn *next_mmap64;
static munmap_fn *next_munmap;
static syscall_fn *next_syscall;
static pthread_create_fn *next_pthread_create;

static void find_next(void) {
  next_mmap64 = (mmap64_fn *)dlsym(RTLD_NEXT, "mmap64");
  next_munmap = (munmap_fn *)dlsym(RTLD_NEXT, "munmap");
  next_syscall = (syscall_fn *)dlsym(RTLD_NEXT, "syscall");
  next_pthread_create = (pthread_create_fn *)dlsym(RTLD_NEXT, "pthread_create");
}

/* --- 1. MAP_FIXED_NOREPLACE ------------------------------------------------------------------ */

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

/* --- 2. Thread-local segments ---------------------------------------------------------------- */

enum { first_entry = 1, entry_count = 512 };
static unsigned int entry_used[entry_count / 32];
static pthread_key_t entry_key;
static unsigned short libc_gs; /* libc's selector: its thread-local GDT entry; 0 when not moved */
static pthread_mutex_t create_lock = PTHREAD_MUTEX_INITIALIZER;

static int take_entry(void) {
  for (int i = first_entry; i < entry_count; i++) {
    unsigned int bit = 1u << (i % 32);
    unsigned int old = __atomic_load_n(&entry_used[i / 32], __ATOMIC_RELAXED);
    while (!(old & bit)) {
      if (__atomic_compare_exchange_n(&entry_used[i / 32], &old, old | bit, 0, __ATOMIC_ACQ_REL,
                                      __ATOMIC_RELAXED)) {
        return i;
      }
    }
  }
  return -1;
}

static void give_entry(void *entry) {
  int i = (int)(long)entry;
  if (i >= first_entry) __atomic_and_fetch(&entry_used[i / 32], ~(1u << (i % 32)), __ATOMIC_ACQ_REL);
}

static void *own_block(void) {
  void *block;
  __asm__ volatile("movl %%gs:0,%0" : "=r"(block));
  return block;
}

static struct user_desc data_segment(unsigned int entry, void *base) {
  struct user_desc desc = {0};
  desc.entry_number = entry;
  desc.base_addr = (unsigned long)base;
  desc.limit = 0xfffff;
  desc.seg_32bit = 1;
  desc.limit_in_pages = 1;
  desc.useable = 1;
  return desc;
}

/* Moves this thread's %gs to an LDT entry of its own with the base that it has now; on failure
 * the thread keeps the GDT entry. */
static void move_gs(void) {
  int i = take_entry();
  if (i < 0) return;
  struct user_desc desc = data_segment((unsigned int)i, own_block());
  if (next_syscall(SYS_modify_ldt, 0x11, &desc, sizeof desc) != 0) {
    give_entry((void *)(long)i);
    return;
  }
  unsigned short selector = (unsigned short)((i << 3) | 7); /* LDT, ring 3 */
  __asm__ volatile("movw %0,%%gs" ::"r"(selector));
  pthread_setspecific(entry_key, (void *)(long)i);
}

struct start {
  void *(*routine)(void *);
  void *arg;
  sem_t moved;
};

static void *start_thread(void *p) {
  struct start *start = p;
  void *(*routine)(void *) = start->routine;
  void *arg = start->arg;
  move_gs();
  sem_post(&start->moved);
  return routine(arg);
}

int pthread_create(pthread_t *thread, const pthread_attr_t *attr, void *(*routine)(void *),
                   void *arg) {
  if (!next_pthread_create) find_next();
  if (!libc_gs) return next_pthread_create(thread, attr, routine, arg);
  struct start start;
  start.routine = routine;
  start.arg = arg;
  sem_init(&start.moved, 0, 0);
  pthread_mutex_lock(&create_lock);
  unsigned short own;
  __asm__ volatile("movw %%gs,%0" : "=r"(own));
  struct user_desc desc = data_segment(libc_gs >> 3, own_block());
  next_syscall(SYS_set_thread_area, &desc);
  __asm__ volatile("movw %0,%%gs" ::"r"(libc_gs));
  int result = next_pthread_create(thread, attr, start_thread, &start);
  __asm__ volatile("movw %0,%%gs" ::"r"(own));
  if (result == 0) {
    while (sem_wait(&start.moved) != 0) {
    }
  }
  pthread_mutex_unlock(&create_lock);
  sem_destroy(&start.moved);
  return result;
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

__attribute__((constructor)) static void start_up(void) {
  find_next();
  unsigned short gs;
  __asm__ volatile("movw %%gs,%0" : "=r"(gs));
  if (!(gs & 4) && pthread_key_create(&entry_key, give_entry) == 0) {
    move_gs();
    unsigned short now;
    __asm__ volatile("movw %%gs,%0" : "=r"(now));
    if (now != gs) libc_gs = gs;
  }
}

#else

/* The native build holds nothing: native kernels keep both themselves. */
extern int wine32_qemu_native_unused;

#endif
