# Numbers, strings, arrays and regular expressions over two text files;
# every result is printed at END so the output does not depend on timing.
{
  words += NF
  for (i = 1; i <= NF; i++) {
    w = tolower($i)
    gsub(/[^a-z0-9_]/, "", w)
    if (w != "") count[w]++
  }
  if (match($0, /[0-9]+\.[0-9]+/)) nums[++nnum] = substr($0, RSTART, RLENGTH) + 0
  len[FILENAME] += length($0)
}
END {
  printf "%d records, %d words\n", NR, words
  for (f in len) total += len[f]
  printf "%d characters\n", total
  # The 20 most frequent words, ties by name (a selection sort).
  n = 0
  for (w in count) keys[++n] = w
  for (i = 1; i <= n && i <= 20; i++) {
    best = i
    for (j = i + 1; j <= n; j++)
      if (count[keys[j]] > count[keys[best]] ||
          (count[keys[j]] == count[keys[best]] && keys[j] < keys[best])) best = j
    t = keys[i]; keys[i] = keys[best]; keys[best] = t
    printf "%-12s %5d\n", keys[i], count[keys[i]]
  }
  s = 0
  for (i = 1; i <= nnum; i++) s += nums[i]
  printf "%d numbers, sum %.6g, mean %.10f\n", nnum, s, nnum ? s / nnum : 0
  printf "%e %g %o %x %c %5.2f%% %-8s|\n", 1e300 * 10, 2 ^ 53 + 1, 511, 48879, 65, 99.555, "ab"
  printf "%d %d %s %s\n", int(-3.7), int("12abc"), 1 / 3, 100000 * 100000
  x = "a,b,,c"
  n = split(x, parts, ",")
  printf "%d [%s][%s][%s][%s]\n", n, parts[1], parts[2], parts[3], parts[4]
  y = "hello world"
  sub(/o/, "0", y); gsub(/l+/, "<&>", y)
  print y, index(y, "w"), toupper(substr(y, 2, 4))
  print sprintf("%.15g", 0.1 + 0.2), 17 % 5, -17 % 5, 2 ^ 0.5
}
