# System calls for the runtime (Linux o32): the number goes in $2, the
# arguments in $4..$7; the kernel returns the result in $2 and sets $7 to a
# nonzero value on failure, when $2 holds the positive error number.
#
# int __rt_syscall (int number, int a, int b, int c)
# returns the result, or minus the error number on failure.

	.text
	.align	2
	.globl	__rt_syscall
	.ent	__rt_syscall
	.type	__rt_syscall, @function
__rt_syscall:
	.frame	$29, 0, $31
	.set	noreorder
	move	$2, $4
	move	$4, $5
	move	$5, $6
	move	$6, $7
	syscall
	beq	$7, $0, 1f
	nop
	subu	$2, $0, $2
1:	j	$31
	nop
	.set	reorder
	.end	__rt_syscall
	.size	__rt_syscall, . - __rt_syscall

	.section	.note.GNU-stack,"",@progbits
