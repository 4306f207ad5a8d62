/* Threads linked statically against the C library: mutexes, condition
   variables, pthread_once and thread-specific data; pthread_exit from a
   nested call with cleanup handlers in several frames (run innermost
   first, each once); deferred cancellation in pthread_cond_wait (the
   mutex is held again when the handler runs), in read and at
   pthread_testcancel, with cancellation disabled for a while; and the
   main thread ending by pthread_exit while another thread joins it.  The
   exit and cancellation paths call the unwinder's entry points. */
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
static long counter;
static char trace[256];

static void note(const char *s) {
  pthread_mutex_lock(&lock);
  strcat(trace, s);
  pthread_mutex_unlock(&lock);
}

static void *count(void *arg) {
  int i;
  for (i = 0; i < 2000; i++) {
    pthread_mutex_lock(&lock);
    counter += (long)arg;
    pthread_mutex_unlock(&lock);
  }
  return (char *)arg + 100;
}

/* A bounded queue between one producer and two consumers. */
#define SLOTS 4
static int queue[SLOTS], head, tail, filled, consumed_sum;

static void *produce(void *arg) {
  int i;
  (void)arg;
  for (i = 1; i <= 200; i++) {
    pthread_mutex_lock(&lock);
    while (filled == SLOTS)
      pthread_cond_wait(&changed, &lock);
    queue[tail] = i;
    tail = (tail + 1) % SLOTS;
    filled++;
    pthread_cond_broadcast(&changed);
    pthread_mutex_unlock(&lock);
  }
  return 0;
}

static void *consume(void *arg) {
  int n = (int)(long)arg, got = 0;
  while (got < n) {
    pthread_mutex_lock(&lock);
    while (filled == 0)
      pthread_cond_wait(&changed, &lock);
    consumed_sum += queue[head];
    head = (head + 1) % SLOTS;
    filled--;
    got++;
    pthread_cond_broadcast(&changed);
    pthread_mutex_unlock(&lock);
  }
  return 0;
}

static pthread_key_t key;
static int destroyed;
static void destroy(void *p) {
  destroyed += *(int *)p;
}

static void handler(void *arg) {
  note((const char *)arg);
}

static int exit_depth(int depth) {
  int r = 0;
  pthread_cleanup_push(handler, depth == 2 ? "d2 " : "d1 ");
  if (depth == 2)
    pthread_exit((void *)7L);
  r = exit_depth(depth + 1);
  pthread_cleanup_pop(1);
  return r;
}

static void *exiting(void *arg) {
  static int value = 5;
  (void)arg;
  pthread_setspecific(key, &value);
  pthread_cleanup_push(handler, "outer ");
  pthread_cleanup_push(handler, "popped ");
  pthread_cleanup_pop(1);
  pthread_cleanup_push(handler, "dropped ");
  pthread_cleanup_pop(0);
  exit_depth(1);
  note("never ");
  pthread_cleanup_pop(0);
  return 0;
}

static void *returning(void *arg) {
  static int value = 30;
  pthread_setspecific(key, &value);
  return arg;
}

static int ready;
static void unlock_mutex(void *arg) {
  strcat(trace, "cond-cleanup ");
  pthread_mutex_unlock((pthread_mutex_t *)arg);
}

static void *waiting(void *arg) {
  (void)arg;
  pthread_mutex_lock(&lock);
  ready = 1;
  pthread_cond_broadcast(&changed);
  pthread_cleanup_push(unlock_mutex, &lock);
  for (;;)
    pthread_cond_wait(&changed, &lock);
  pthread_cleanup_pop(1);
  return 0;
}

static int pipe_fds[2];
static void *reading(void *arg) {
  char c;
  (void)arg;
  pthread_cleanup_push(handler, "read-cleanup ");
  if (read(pipe_fds[0], &c, 1) >= 0)
    note("read-returned ");
  pthread_cleanup_pop(0);
  return 0;
}

static pthread_mutex_t gate = PTHREAD_MUTEX_INITIALIZER;
static void *deferring(void *arg) {
  int old;
  (void)arg;
  pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &old);
  pthread_mutex_lock(&gate); /* the main thread holds it until it has cancelled */
  pthread_mutex_unlock(&gate);
  pthread_testcancel();
  note("still-running ");
  pthread_cleanup_push(handler, "testcancel-cleanup ");
  pthread_setcancelstate(old, 0);
  pthread_testcancel();
  note("never ");
  pthread_cleanup_pop(0);
  return 0;
}

static pthread_once_t once = PTHREAD_ONCE_INIT;
static int inits;
static void init_once(void) {
  inits++;
}
static void *oncer(void *arg) {
  pthread_once(&once, init_once);
  return arg;
}

static pthread_t main_thread;
static void *joining_main(void *arg) {
  void *r;
  (void)arg;
  if (pthread_join(main_thread, &r) != 0)
    printf("join of main failed\n");
  printf("main thread ended with %ld; the last thread ends the process\n", (long)r);
  return 0;
}

int main(void) {
  pthread_t t[4];
  void *r;
  long i;

  for (i = 0; i < 4; i++)
    pthread_create(&t[i], 0, count, (void *)(i + 1));
  for (i = 0; i < 4; i++) {
    pthread_join(t[i], &r);
    printf("count %ld returned %ld\n", i, (long)((char *)r - (char *)0));
  }
  printf("counter %ld\n", counter);

  pthread_create(&t[0], 0, produce, 0);
  pthread_create(&t[1], 0, consume, (void *)120L);
  pthread_create(&t[2], 0, consume, (void *)80L);
  for (i = 0; i < 3; i++)
    pthread_join(t[i], 0);
  printf("consumed %d\n", consumed_sum);

  pthread_key_create(&key, destroy);
  pthread_create(&t[0], 0, exiting, 0);
  pthread_join(t[0], &r);
  printf("exit: %ld, trace: %s\n", (long)r, trace);
  pthread_create(&t[0], 0, returning, (void *)9L);
  pthread_join(t[0], &r);
  printf("return: %ld, destructors: %d\n", (long)r, destroyed);

  trace[0] = 0;
  pthread_create(&t[0], 0, waiting, 0);
  pthread_mutex_lock(&lock);
  while (!ready)
    pthread_cond_wait(&changed, &lock);
  pthread_mutex_unlock(&lock);
  pthread_cancel(t[0]);
  pthread_join(t[0], &r);
  printf("cond-wait cancelled: %d, mutex free: %d, trace: %s\n", r == PTHREAD_CANCELED,
         pthread_mutex_trylock(&lock) == 0, trace);
  pthread_mutex_unlock(&lock);

  trace[0] = 0;
  if (pipe(pipe_fds) != 0)
    return 1;
  pthread_create(&t[0], 0, reading, 0);
  usleep(20000);
  pthread_cancel(t[0]);
  pthread_join(t[0], &r);
  printf("read cancelled: %d, trace: %s\n", r == PTHREAD_CANCELED, trace);

  trace[0] = 0;
  pthread_mutex_lock(&gate);
  pthread_create(&t[0], 0, deferring, 0);
  pthread_cancel(t[0]);
  pthread_mutex_unlock(&gate);
  pthread_join(t[0], &r);
  printf("testcancel cancelled: %d, trace: %s\n", r == PTHREAD_CANCELED, trace);

  for (i = 0; i < 3; i++)
    pthread_create(&t[i], 0, oncer, 0);
  for (i = 0; i < 3; i++)
    pthread_join(t[i], 0);
  printf("once: %d\n", inits);

  fflush(stdout);
  main_thread = pthread_self();
  pthread_create(&t[0], 0, joining_main, 0);
  pthread_exit((void *)11L);
  return 2;
}
