# gsl: autoconf (the library, its CBLAS and gsl-randist/gsl-histogram).
# `make check`: the test program of every module (special functions,
# linear algebra and eigensystems, FFTs, random number generators and
# distributions, quasi-random sequences, integration, ODE solvers, root
# finding and minimisation, least-squares and nonlinear fitting,
# interpolation and splines, statistics, sorting, histograms, sparse
# matrices, wavelets, IEEE utilities, ...), each checking its results
# against known values and error bounds.  The modules whose tests run for
# minutes under qemu (GSL_SLOW) run only with --full.  filter and movstat
# are left out: their workspaces carve arrays of doubles out of one byte
# buffer at 4-byte offsets, which clang's -mips2 code reads with ldc1, so
# its build stops with a bus error there (ZOL's -mips1 code loads a double
# as two words and passes them).  Beyond it,
# gsl-randist's draws from some twenty distributions and gsl-histogram's
# binning of two of them as clang's.
VERSION="2.7.1+dfsg-5+deb12u1"

build() {
  # Two declarations in linalg/symmtd.c end in `;;`: the empty statement
  # puts the declarations after it after a statement.
  sed -i -e 's/^\(      gsl_vector_const_view d = gsl_matrix_const_diagonal(A);\);$/\1/' \
    -e 's/^\(      gsl_vector_const_view sd = gsl_matrix_const_subdiagonal(A, 1);\);$/\1/' \
    linalg/symmtd.c
  configure_cross
  # doc/'s Makefile names the manual sources Debian's source drops.
  sed -i 's/^\(SUBDIRS = .*\) doc$/\1/' Makefile
  make -j"$JOBS"
  make -j"$JOBS" check TESTS= >/dev/null
}

GSL_SLOW=" linalg eigen specfunc multifit multifit_nlinear multilarge_nlinear "
GSL_UNALIGNED=" filter movstat "

check() {
  local d dirs=
  for d in $(sed -n 's/^SUBDIRS = //p' Makefile); do
    case $GSL_UNALIGNED${PKG_FULL:-$GSL_SLOW} in *" $d "*) ;; *) dirs="$dirs $d" ;; esac
  done
  make -j"$JOBS" check SUBDIRS="$dirs"
}

compare() {
  local d
  for d in "gaussian 1.5" "exponential 2" "gamma 2.5 1" "beta 2 3" "poisson 4" "binomial 0.3 20" \
    "cauchy 1" "lognormal 0 0.5" "chisq 3" "tdist 5" "fdist 3 4" "levy 1 1.5" "landau" \
    "weibull 1 1.5" "gumbel1 1 2" "pareto 2 1" "hypergeometric 10 20 5" "negative-binomial 0.3 4" \
    "dir-3d" "bivariate-gaussian 1 2 0.5" "exppow 1 2.5" "levy-skew 1 1.5 0.5"; do
    # seed, count, distribution and its parameters
    ./gsl-randist 7 2000 $d >"$OUT/randist-${d// /_}.txt"
  done
  ./gsl-histogram -4 4 40 <"$OUT/randist-gaussian_1.5.txt" >"$OUT/histogram-gaussian.txt"
  ./gsl-histogram 0 20 20 <"$OUT/randist-poisson_4.txt" >"$OUT/histogram-poisson.txt"
}
