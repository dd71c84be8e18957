import styled from 'styled-components'

export const Card = styled.div`
  background: var(--colors-backgroundAlt);
  color: var(--colors-text);
  border-radius: var(--radii-card);
  box-shadow: var(--shadows-level1);
  padding: 16px;
`

export const SectionHeading = styled.h2`
  font-size: 20px;
  font-weight: 600;
  margin: 24px 0 16px;
`

export const Row = styled.div<{ $gap?: number; $wrap?: boolean }>`
  display: flex;
  align-items: center;
  gap: ${({ $gap = 8 }) => $gap}px;
  flex-wrap: ${({ $wrap }) => ($wrap ? 'wrap' : 'nowrap')};
`

export const LinkButton = styled.a`
  display: inline-flex;
  align-items: center;
  padding: 8px 16px;
  border-radius: 16px;
  font-weight: 600;
  background: #1fc7d4;
  color: #fff;
  text-decoration: none;
`

export const FeeTierTag = styled.span`
  font-size: 12px;
  padding: 2px 6px;
  border-radius: 8px;
  border: 1px solid var(--colors-textSubtle);
  color: var(--colors-textSubtle);
  margin-left: 6px;
`

/** A spinner that says what it waits for to assistive technology. */
export function Loader({ label = 'Loading' }: { label?: string }) {
  return (
    <div className="velkor-flex-center" role="status" aria-label={label} style={{ padding: 24 }}>
      <div
        style={{
          width: 32,
          height: 32,
          border: '3px solid var(--colors-textSubtle)',
          borderTopColor: 'transparent',
          borderRadius: '50%',
          animation: 'velkor-spin 1s linear infinite',
        }}
      />
    </div>
  )
}

export const Skeleton = styled.div<{ $height?: number }>`
  height: ${({ $height = 20 }) => $height}px;
  border-radius: 8px;
  background: var(--colors-background);
  opacity: 0.35;
  margin: 6px 0;
`

/** A pill that switches a chart or a list; the active one is filled. */
export const TabButton = styled.button<{ $active: boolean }>`
  border: 0;
  border-radius: 8px;
  padding: 6px 12px;
  cursor: pointer;
  font-weight: 600;
  background: ${({ $active }) => ($active ? '#1fc7d4' : 'transparent')};
  color: ${({ $active }) => ($active ? '#fff' : 'var(--colors-textSubtle)')};
`
